import QtQuick

// One cell of the chess board: the track, and over it the ring of its reward's colour filled
// counter-clockwise as far as the cell is done.
Item {
    id: cell
    property QtObject presenter
    objectName: presenter ? presenter.name : ""

    EventArt {
        anchors.fill: parent
        pic: cell.presenter ? cell.presenter.base_pic : ""
    }
    EventArt {
        anchors.fill: parent
        pic: cell.presenter ? cell.presenter.fill_pic : ""
        progress: cell.presenter && cell.presenter.max > 0 ? cell.presenter.value / cell.presenter.max : 0
    }
}
