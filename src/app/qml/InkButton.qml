import QtQuick

// A button painted as one brush stroke with its caption on it.
Item {
    id: button
    property alias text: label.text
    property color ink: Theme.cinnabar
    property real spacing: 18
    signal clicked()
    width: 620
    height: 170

    BrushStroke {
        anchors.fill: parent
        color: button.ink
        opacity: area.pressed ? 0.7 : 1
    }
    Text {
        id: label
        anchors.centerIn: parent
        anchors.horizontalCenterOffset: -24
        color: Theme.paper
        font.family: Theme.serif
        font.bold: true
        font.pixelSize: 68
        font.letterSpacing: button.spacing
    }
    MouseArea {
        id: area
        anchors.fill: parent
        onClicked: button.clicked()
    }
}
