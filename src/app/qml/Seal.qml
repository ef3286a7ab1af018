import QtQuick

// A square cinnabar seal with its characters cut in, read top to bottom. One or two characters
// stand in one column; more stand in columns of a square, read from the right, so that a
// four-character kind sits two by two like a seal's name.
Rectangle {
    id: seal
    property string text
    property real size: 150
    readonly property int count: text.length
    readonly property int perColumn: count <= 2 ? Math.max(count, 1) : Math.ceil(Math.sqrt(count))
    readonly property int columns: Math.ceil(count / perColumn)
    width: size; height: size
    radius: size * 0.08
    color: Theme.cinnabar
    rotation: -4
    antialiasing: true

    Rectangle {
        anchors.fill: parent
        anchors.margins: seal.size * 0.07
        color: "transparent"
        border.color: Theme.paper
        border.width: seal.size * 0.025
        radius: seal.radius * 0.6
    }
    Grid {
        anchors.centerIn: parent
        flow: Grid.TopToBottom
        layoutDirection: Qt.RightToLeft
        rows: seal.perColumn
        columnSpacing: seal.size * 0.03
        Repeater {
            model: seal.text.split("")
            // Each character in a cell of its own height, tighter than the face's line.
            delegate: Text {
                required property string modelData
                height: font.pixelSize * 1.08
                text: modelData
                color: Theme.paper
                font.family: Theme.serif
                font.bold: true
                font.pixelSize: seal.size * (seal.count <= 2 ? 0.36 : 0.64 / Math.max(seal.perColumn, seal.columns))
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
            }
        }
    }
}
