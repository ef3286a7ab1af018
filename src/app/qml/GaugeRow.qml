import QtQuick

// One gauge: its label and a grid of cells, the first `value` of them filled.
Item {
    id: row
    // The battle speed: every animation here runs that many times as fast.
    property real pace: 1
    property string label
    property string labelName
    property int value
    property int cells
    property color fill: Theme.cinnabar
    property real labelWidth: 190
    property bool labelShown: true
    property bool gridShown: true
    // Long gauges wrap onto more lines of smaller cells.
    readonly property int perLine: Math.max(1, Math.min(cells, 20))
    readonly property real cell: Math.min(38, (width - labelWidth) / perLine - 6)
    height: 50

    Text {
        objectName: row.labelName
        visible: row.labelShown
        width: row.labelWidth
        anchors.verticalCenter: parent.verticalCenter
        text: row.label
        textFormat: Text.PlainText
        color: Theme.paper
        font.family: Theme.serif
        font.bold: true
        font.pixelSize: 34
    }
    // A flash along the grid whenever the value moves.
    onValueChanged: flash.restart()
    Rectangle {
        id: glow
        visible: row.gridShown
        x: row.labelWidth - 8
        width: Math.min(row.width - row.labelWidth, row.perLine * (row.cell + 6)) + 10
        anchors.verticalCenter: parent.verticalCenter
        height: row.cell + 14
        radius: 8
        color: "transparent"
        border.color: Qt.lighter(row.fill, 1.4)
        border.width: 4
        opacity: 0
        SequentialAnimation {
            id: flash
            NumberAnimation { target: glow; property: "opacity"; from: 0.9; to: 0; duration: 450 / row.pace }
        }
    }
    Flow {
        visible: row.gridShown
        x: row.labelWidth
        width: row.width - row.labelWidth
        anchors.verticalCenter: parent.verticalCenter
        spacing: 6
        Repeater {
            model: row.cells
            delegate: Rectangle {
                required property int index
                width: row.cell; height: row.cells > 20 ? row.cell * 0.6 : row.cell
                radius: 6
                color: index < row.value ? row.fill : "transparent"
                border.color: index < row.value ? Qt.lighter(row.fill, 1.3) : Theme.inkMist
                border.width: 3
            }
        }
    }
}
