import QtQuick

// The fuse mode's bag chooser: the bags side by side with their state and action, and below
// them the preview of one bag's cards.
Item {
    id: root
    objectName: "bag_chooser"
    property QtObject presenter
    visible: presenter.shown

    Rectangle { anchors.fill: parent; color: Theme.night; opacity: 0.92 }
    MouseArea { anchors.fill: parent }

    // The bags, dragged sideways.
    Item {
        id: bagStrip
        x: 50; y: 160
        width: parent.width - 100; height: 620
        clip: true
        readonly property QtObject scroll: root.presenter.entry_scroll
        MouseArea {
            anchors.fill: parent
            onPressed: (mouse) => bagStrip.scroll.press(mouse.x)
            onPositionChanged: (mouse) => bagStrip.scroll.move(mouse.x)
            onReleased: (mouse) => bagStrip.scroll.release(mouse.x)
        }
        Row {
            id: bagRow
            x: -bagStrip.scroll.offset
            spacing: 30
            onWidthChanged: bagStrip.scroll.set_extent(width, bagStrip.width)
            Repeater {
                model: root.presenter.entries
                delegate: Rectangle {
                    id: bag
                    required property QtObject item  // null once its row is gone, before the view lets go
                    required property int index
                    width: 460; height: 620
                    radius: 18
                    color: Theme.paper
                    border.color: Theme.cinnabar
                    border.width: 5
                    Text {
                        x: 30; y: 24
                        width: parent.width - 60
                        text: bag.item?.name ?? ""
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        color: Theme.cinnabarDeep
                        font.family: Theme.serif
                        font.bold: true
                        font.pixelSize: 58
                    }
                    Text {
                        objectName: "bag_text_" + (bag.index + 1)
                        x: 30; y: 120
                        width: parent.width - 60; height: 270
                        text: bag.item?.text ?? ""
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        fontSizeMode: Text.Fit
                        minimumPixelSize: 24
                        color: Theme.ink
                        font.family: Theme.serif
                        font.pixelSize: 38
                        lineHeight: 1.2
                    }
                    SealButton {
                        objectName: "bag_action_" + (bag.index + 1)
                        x: 30; y: 430
                        width: 190; height: 130
                        text: bag.item?.action_text ?? ""
                        onClicked: root.presenter.action(bag.index)
                    }
                    SealButton {
                        objectName: "bag_preview_" + (bag.index + 1)
                        x: parent.width - width - 30; y: 430
                        width: 190; height: 130
                        text: bag.item?.preview_text ?? ""
                        fill: Theme.inkMist
                        onClicked: root.presenter.show_preview(bag.index)
                    }
                }
            }
        }
    }

    // The preview, dragged up and down. The grid keeps a margin inside the clip for the cost
    // seals that stand out of the cards.
    Item {
        id: previewArea
        objectName: "bag_preview_area"
        x: 40; y: 820
        width: parent.width - 80; height: parent.height - 1040
        clip: true
        readonly property QtObject scroll: root.presenter.preview_scroll
        MouseArea {
            objectName: "bag_preview_drag"
            anchors.fill: parent
            onPressed: (mouse) => previewArea.scroll.press(mouse.y)
            onPositionChanged: (mouse) => previewArea.scroll.move(mouse.y)
            onReleased: (mouse) => previewArea.scroll.release(mouse.y)
        }
        Grid {
            id: grid
            x: 14
            y: 10 - previewArea.scroll.offset
            columns: 4
            spacing: 20
            onHeightChanged: previewArea.scroll.set_extent(height + 20, previewArea.height)
            Repeater {
                model: root.presenter.preview
                delegate: Item {
                    required property QtObject item
                    width: 228; height: 334
                    CardMain {
                        presenter: parent.item
                        scale: 0.877
                        transformOrigin: Item.TopLeft
                    }
                }
            }
        }
    }

    SealButton {
        objectName: "bag_close"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 60
        width: 320; height: 120
        text: root.presenter.close_text
        onClicked: root.presenter.close()
    }
}
