import QtQuick

// A square cinnabar seal with its characters cut in, read top to bottom.
Rectangle {
    id: seal
    property string text
    property real size: 150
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
    Text {
        anchors.centerIn: parent
        text: seal.text.split("").join("\n")
        color: Theme.paper
        font.family: Theme.serif
        font.bold: true
        font.pixelSize: seal.size * 0.36
        lineHeight: 0.9
        horizontalAlignment: Text.AlignHCenter
    }
}
