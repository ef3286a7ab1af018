import QtQuick

// The small card of a revealed event in one of the two rows. A press opens it.
Item {
    id: root
    objectName: presenter ? "found_" + presenter.event_name : ""
    property QtObject presenter
    width: 164
    height: 290

    Rectangle {
        id: frame
        anchors.fill: parent
        radius: 10
        color: Theme.inkWarm
        border.color: area.pressed ? Theme.cinnabar : Theme.inkMist
        border.width: 3
    }
    EventArt {
        id: picture
        x: 8; y: 8
        width: parent.width - 16
        height: 160
        pic: root.presenter ? root.presenter.pic : ""
        // Through a layer of its own size: without one the software renderer lets the
        // picture's shapes stray past the clip of a scrolled row.
        layer.enabled: true
        layer.smooth: true
    }
    Text {
        id: name
        anchors.horizontalCenter: parent.horizontalCenter
        y: 176
        width: parent.width - 12
        horizontalAlignment: Text.AlignHCenter
        text: root.presenter ? root.presenter.name : ""
        textFormat: Text.PlainText
        elide: Text.ElideRight
        color: Theme.paper
        font.family: Theme.serif
        font.bold: true
        font.pixelSize: 36
    }

    // Enemies: the time left before they attack.
    Column {
        visible: root.presenter && root.presenter.countdown_visible
        x: 12; y: 230
        width: parent.width - 24
        spacing: 6
        InkBar {
            width: parent.width
            height: 12
            value: root.presenter ? root.presenter.countdown_value : 0
            to: root.presenter ? root.presenter.countdown_max : 1
            fill: root.presenter && root.presenter.frozen ? Theme.paperDim : Theme.cinnabar
        }
        Text {
            objectName: "found_countdown"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: root.presenter ? root.presenter.countdown_text : ""
            textFormat: Text.PlainText
            color: root.presenter && root.presenter.frozen ? Theme.paperDim : Theme.paper
            font.family: Theme.serif
            font.pixelSize: 30
        }
    }

    // The shop: open or restocking.
    Column {
        visible: root.presenter && root.presenter.shop_visible
        x: 12; y: 230
        width: parent.width - 24
        spacing: 6
        InkBar {
            width: parent.width
            height: 12
            value: root.presenter ? root.presenter.shop_value : 0
            from: root.presenter ? root.presenter.shop_min : 0
            to: root.presenter ? root.presenter.shop_max : 1
            fill: root.presenter && root.presenter.shop_open ? Theme.gold : Theme.inkMist
        }
        Text {
            objectName: "shop_label"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: root.presenter ? root.presenter.shop_label : ""
            textFormat: Text.PlainText
            color: root.presenter && root.presenter.shop_open ? Theme.gold : Theme.paperDim
            font.family: Theme.serif
            font.pixelSize: 30
        }
    }

    // The "new" mark: a small seal in the corner until the card is first opened.
    Rectangle {
        objectName: "new_mark"
        visible: root.presenter && root.presenter.new_visible
        x: -10; y: -10
        width: 58; height: 58
        radius: 29
        color: Theme.cinnabar
        border.color: Theme.paper
        border.width: 3
        Text {
            anchors.centerIn: parent
            text: root.presenter ? root.presenter.new_text : ""
            color: Theme.paper
            font.family: Theme.serif
            font.bold: true
            font.pixelSize: 32
        }
    }

    // A tap opens the card; a drag belongs to the row, which takes the touch from the card.
    MouseArea {
        id: area
        anchors.fill: parent
        onPressed: (mouse) => root.presenter.touch_down(mouse.x, mouse.y)
        onReleased: (mouse) => root.presenter.touch_up(mouse.x, mouse.y)
        onCanceled: root.presenter.touch_cancel()
    }
}
