import QtQuick

// The furnace's card selection list: every owned copy with what it yields and its button.
// Only the rows in view are built, so a long collection opens at once.
Item {
    id: root
    objectName: "select_panel"
    property QtObject presenter
    readonly property int rowHeight: 250
    visible: presenter.shown

    Rectangle { anchors.fill: parent; color: Theme.night; opacity: 0.92 }
    MouseArea { anchors.fill: parent }

    Rectangle {
        id: sheet
        x: 50; y: 160
        width: parent.width - 100; height: parent.height - 320
        radius: 20
        color: "#16110f"
        border.color: Theme.gold
        border.width: 3

        // Under the rows: a drag anywhere but on a button moves the list with the finger.
        MouseArea {
            id: dragArea
            objectName: "select_drag"
            x: list.x; y: list.y; width: list.width; height: list.height
            onPressed: (mouse) => root.presenter.scroll.press(mouse.y)
            onPositionChanged: (mouse) => root.presenter.scroll.move(mouse.y)
            onReleased: (mouse) => root.presenter.scroll.release(mouse.y)
        }
        ListView {
            id: list
            x: 30; y: 30
            width: parent.width - 60; height: parent.height - 220
            clip: true
            interactive: false
            model: root.presenter.entries
            contentY: root.presenter.scroll.offset
            cacheBuffer: 0
            onCountChanged: root.presenter.scroll.set_extent(count * root.rowHeight, height)
            onHeightChanged: root.presenter.scroll.set_extent(count * root.rowHeight, height)
            delegate: Item {
                id: entry
                required property QtObject item  // null once its row is gone, before the view lets go
                required property int index
                width: list.width; height: root.rowHeight
                Rectangle {
                    anchors.fill: parent
                    anchors.bottomMargin: 14
                    radius: 14
                    color: entry.item?.selected ? Theme.cinnabarDeep : Theme.inkWarm
                }
                CardMain {
                    x: 20; y: 12
                    presenter: entry.item?.card ?? null
                    scale: 0.55
                    transformOrigin: Item.TopLeft
                }
                Text {
                    x: 200
                    anchors.verticalCenter: parent.verticalCenter
                    text: entry.item?.line ?? ""
                    textFormat: Text.PlainText
                    color: Theme.paper
                    font.family: Theme.serif
                    font.pixelSize: 40
                }
                SealButton {
                    objectName: "select_" + (entry.index + 1)
                    x: parent.width - width - 24
                    anchors.verticalCenter: parent.verticalCenter
                    width: 260
                    text: entry.item?.button_text ?? ""
                    enabled: entry.item?.enabled ?? false
                    onClicked: root.presenter.press(entry.index)
                }
            }
        }
        SealButton {
            objectName: "select_close"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 40
            width: 320; height: 120
            text: root.presenter.close_text
            onClicked: root.presenter.close()
        }
    }
}
