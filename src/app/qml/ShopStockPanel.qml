import QtQuick

// The opened shop card's counter: the shopkeeper's line, and while the shop is open the cards
// on sale, each with its price and buy button.
Item {
    id: panel
    objectName: "shop_stock_panel"
    property QtObject presenter
    readonly property real cardScale: 0.62
    height: stockRow.y + 380 * cardScale + 112

    Row {
        id: keeper
        width: parent.width
        spacing: 18
        Rectangle {
            width: 96; height: 56
            radius: 8
            color: Theme.cinnabarDeep
            border.color: Theme.gold
            border.width: 2
            Text {
                anchors.centerIn: parent
                text: panel.presenter ? panel.presenter.keeper_caption : ""
                textFormat: Text.PlainText
                color: Theme.paper
                font.family: Theme.serif
                font.bold: true
                font.pixelSize: 32
            }
        }
        Text {
            objectName: "shop_keeper_line"
            width: parent.width - 114
            height: 56
            verticalAlignment: Text.AlignVCenter
            text: panel.presenter ? panel.presenter.keeper_line : ""
            textFormat: Text.PlainText
            elide: Text.ElideRight
            color: Theme.paperDim
            font.family: Theme.serif
            font.italic: true
            font.pixelSize: 40
        }
    }

    Row {
        id: stockRow
        objectName: "shop_stock"
        visible: panel.presenter && panel.presenter.stock_visible
        anchors.horizontalCenter: parent.horizontalCenter
        y: keeper.height + 16
        spacing: 60
        Repeater {
            model: panel.presenter ? panel.presenter.items : []
            delegate: Item {
                id: item
                required property QtObject modelData
                required property int index
                objectName: "shop_item_" + index
                width: 260 * panel.cardScale
                height: face.height + 112
                Item {
                    id: face
                    width: parent.width
                    height: 380 * panel.cardScale
                    CardMain {
                        presenter: item.modelData.card
                        scale: panel.cardScale
                        transformOrigin: Item.TopLeft
                    }
                }
                Text {
                    y: face.height + 2
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    text: item.modelData.price_text
                    textFormat: Text.PlainText
                    color: Theme.gold
                    font.family: Theme.serif
                    font.bold: true
                    font.pixelSize: 32
                }
                Rectangle {
                    objectName: "shop_buy_" + item.index
                    y: face.height + 50
                    width: parent.width; height: 62
                    radius: 10
                    color: buyArea.pressed ? Theme.cinnabarDeep : Theme.cinnabar
                    border.color: Theme.paper
                    border.width: 3
                    Text {
                        anchors.centerIn: parent
                        text: item.modelData.buy_text
                        textFormat: Text.PlainText
                        color: Theme.paper
                        font.family: Theme.serif
                        font.bold: true
                        font.pixelSize: 36
                        font.letterSpacing: 8
                    }
                    MouseArea {
                        id: buyArea
                        anchors.fill: parent
                        onClicked: panel.presenter.buy(item.index)
                    }
                }
            }
        }
    }
    Text {
        visible: panel.presenter && panel.presenter.sold_out_visible
        anchors.horizontalCenter: parent.horizontalCenter
        y: keeper.height + 140
        text: panel.presenter ? panel.presenter.sold_out_text : ""
        textFormat: Text.PlainText
        color: Theme.paperDim
        font.family: Theme.serif
        font.pixelSize: 48
        font.letterSpacing: 12
    }
}
