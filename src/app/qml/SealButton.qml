import QtQuick

// A small button cut like a seal: a filled block with its caption, dimmed while disabled.
Rectangle {
    id: button
    property alias text: caption.text
    property color fill: Theme.cinnabar
    property color ink: Theme.paper
    property int pixelSize: 40
    signal clicked()
    width: 240; height: 96
    radius: 12
    color: enabled ? (area.pressed ? Qt.darker(fill, 1.3) : fill) : Theme.inkMist
    border.color: enabled ? Qt.lighter(fill, 1.25) : Theme.ridgeFar
    border.width: 3
    antialiasing: true

    Text {
        id: caption
        anchors.centerIn: parent
        textFormat: Text.PlainText
        horizontalAlignment: Text.AlignHCenter
        color: button.enabled ? button.ink : Theme.paperDim
        font.family: Theme.serif
        font.bold: true
        font.pixelSize: button.pixelSize
        lineHeight: 0.95
    }
    MouseArea {
        id: area
        anchors.fill: parent
        onClicked: button.clicked()
    }
}
