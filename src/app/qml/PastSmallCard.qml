import QtQuick

// A small event card: the event's picture, its name and its description.
Item {
    id: card
    property var info
    property bool compact: false
    property bool pictureShown: true
    width: compact ? 170 : 240
    height: compact ? 220 : 330

    Rectangle {
        anchors.fill: parent
        radius: 16
        color: Theme.inkWarm
        border.color: Theme.gold
        border.width: 2
    }
    EventArt {
        x: 8; y: 8
        width: parent.width - 16
        height: card.compact ? 150 : 180
        pic: card.info.pic
        visible: card.pictureShown
        clip: true
    }
    Text {
        x: 10
        y: card.compact ? 160 : 194
        width: parent.width - 20
        horizontalAlignment: Text.AlignHCenter
        text: card.info.name
        textFormat: Text.PlainText
        elide: Text.ElideRight
        color: Theme.paper
        font.family: Theme.serif
        font.bold: true
        font.pixelSize: card.compact ? 38 : 40
    }
    Text {
        visible: !card.compact
        x: 12; y: 246
        width: parent.width - 24
        height: 76
        text: card.info.refer || ""
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        elide: Text.ElideRight
        maximumLineCount: 2
        color: Theme.paperDim
        font.family: Theme.serif
        font.pixelSize: 28
        lineHeight: 1.1
    }
}
