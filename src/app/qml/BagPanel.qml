import QtQuick

// The bag of the bottom bar: the owned cards on a strip dragged by hand, the goods counts, the
// furnace button, and over all of it the large view of a tapped card.
Item {
    id: bag
    objectName: "bag_panel"
    property QtObject presenter
    // Every panel of the area is given the area and its item; this one does not scroll by drag.
    property QtObject area
    property Item frame
    height: 1640

    Text {
        x: 10; y: 0
        text: bag.presenter ? bag.presenter.cards_caption : ""
        textFormat: Text.PlainText
        color: Theme.paper
        font.family: Theme.serif
        font.bold: true
        font.pixelSize: 50
    }

    // The strip takes the pointer in its own fixed frame, so the cards follow it one to one.
    MouseArea {
        id: strip
        objectName: "bag_strip"
        y: 80
        width: parent.width
        height: bag.presenter ? bag.presenter.card_height + 30 : 0
        onWidthChanged: if (bag.presenter) bag.presenter.set_strip_width(width)
        onPressed: (mouse) => bag.presenter.drag_press(mouse.x)
        onPositionChanged: (mouse) => bag.presenter.drag_move(mouse.x)
        onReleased: (mouse) => bag.presenter.drag_release(mouse.x)
        onCanceled: bag.presenter.drag_cancel()
        Component.onCompleted: if (bag.presenter) bag.presenter.set_strip_width(width)
        ListView {
            id: cardList
            anchors.fill: parent
            orientation: ListView.Horizontal
            interactive: false
            clip: true
            currentIndex: -1
            contentX: bag.presenter ? bag.presenter.strip_x : 0
            model: bag.presenter ? bag.presenter.cards : []
            delegate: Item {
                id: slot
                required property QtObject modelData
                required property int index
                width: bag.presenter.card_pitch
                height: strip.height
                CardMain {
                    objectName: "bag_card_" + slot.index
                    x: bag.presenter.card_inset
                    y: 15
                    presenter: slot.modelData
                    strokeShown: slot.x + x >= cardList.contentX && slot.x + x + width <= cardList.contentX + cardList.width
                }
            }
        }
        Text {
            visible: bag.presenter && bag.presenter.empty_visible
            anchors.centerIn: parent
            text: bag.presenter ? bag.presenter.empty_text : ""
            textFormat: Text.PlainText
            color: Theme.paperDim
            font.family: Theme.serif
            font.pixelSize: 48
        }
    }

    Grid {
        id: counts
        y: strip.y + strip.height + 40
        width: parent.width
        columns: 2
        columnSpacing: 20
        rowSpacing: 16
        Repeater {
            model: bag.presenter ? bag.presenter.goods : []
            delegate: Rectangle {
                id: cell
                required property var modelData
                width: (counts.width - counts.columnSpacing) / 2
                height: 112
                radius: 12
                color: Theme.inkWarm
                border.color: Theme.inkMist
                border.width: 2
                Text {
                    x: 28
                    anchors.verticalCenter: parent.verticalCenter
                    text: cell.modelData.label
                    textFormat: Text.PlainText
                    color: Theme.paper
                    font.family: Theme.serif
                    font.pixelSize: 46
                }
                Text {
                    objectName: cell.modelData.name
                    anchors.right: parent.right
                    anchors.rightMargin: 28
                    anchors.verticalCenter: parent.verticalCenter
                    text: cell.modelData.count
                    textFormat: Text.PlainText
                    color: Theme.gold
                    font.family: Theme.serif
                    font.bold: true
                    font.pixelSize: 52
                }
            }
        }
    }

    Item {
        objectName: "ronglu_button"
        anchors.horizontalCenter: parent.horizontalCenter
        y: counts.y + counts.height + 70
        width: furnace.width; height: furnace.height
        InkButton {
            id: furnace
            text: bag.presenter ? bag.presenter.ronglu_text : ""
            onClicked: bag.presenter.open_furnace()
        }
    }

    // The large view lies over the whole bag and takes every press until it is closed.
    Item {
        objectName: "big_card"
        visible: bag.presenter && bag.presenter.big_card_visible
        anchors.fill: parent
        z: 10
        Rectangle {
            anchors.fill: parent
            radius: 16
            color: Theme.night
            opacity: 0.93
            MouseArea { anchors.fill: parent }
        }
        Item {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 120
            width: 260 * 2.4; height: 380 * 2.4
            CardMain {
                presenter: bag.presenter ? bag.presenter.big_card : null
                scale: 2.4
                transformOrigin: Item.TopLeft
            }
        }
        Rectangle {
            objectName: "big_card_close"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 120 + 380 * 2.4 + 80
            width: 260; height: 110
            radius: 12
            color: closeArea.pressed ? Theme.cinnabarDeep : Theme.ink
            border.color: Theme.cinnabar
            border.width: 4
            Text {
                anchors.centerIn: parent
                text: bag.presenter ? bag.presenter.big_card_close_text : ""
                textFormat: Text.PlainText
                color: Theme.paper
                font.family: Theme.serif
                font.bold: true
                font.pixelSize: 48
            }
            MouseArea {
                id: closeArea
                anchors.fill: parent
                onClicked: bag.presenter.close_big_card()
            }
        }
    }
}
