import QtQuick

// The shop of the bottom bar: the ad coins owned, and one row per item with its price and
// its button (named as the item), the last one the ad that earns a coin.
Item {
    id: shop
    objectName: "shop_panel"
    property QtObject presenter
    // Every panel of the area is given the area and its item; this one does not scroll by drag.
    property QtObject area
    property Item frame
    height: rows.y + rows.height + 30

    Text {
        objectName: "shop_coin_line"
        x: 10; y: 10
        text: shop.presenter ? shop.presenter.coin_line : ""
        textFormat: Text.PlainText
        color: Theme.gold
        font.family: Theme.serif
        font.bold: true
        font.pixelSize: 52
    }

    Column {
        id: rows
        y: 110
        width: parent.width
        spacing: 14
        Repeater {
            model: shop.presenter ? shop.presenter.rows : []
            delegate: Rectangle {
                id: row
                required property var modelData
                width: rows.width
                height: 152
                radius: 14
                color: Theme.inkWarm
                border.color: Theme.inkMist
                border.width: 2
                Text {
                    x: 36
                    width: 300
                    anchors.verticalCenter: parent.verticalCenter
                    text: row.modelData.title
                    textFormat: Text.PlainText
                    color: Theme.paper
                    font.family: Theme.serif
                    font.bold: true
                    font.pixelSize: 54
                }
                Text {
                    x: 350
                    anchors.verticalCenter: parent.verticalCenter
                    text: row.modelData.price_text
                    textFormat: Text.PlainText
                    color: Theme.gold
                    font.family: Theme.serif
                    font.pixelSize: 42
                }
                Rectangle {
                    objectName: row.modelData.name
                    anchors.right: parent.right
                    anchors.rightMargin: 24
                    anchors.verticalCenter: parent.verticalCenter
                    width: 190; height: 100
                    radius: 12
                    color: buyArea.pressed ? Theme.cinnabarDeep : Theme.cinnabar
                    border.color: Theme.paper
                    border.width: 3
                    Text {
                        anchors.centerIn: parent
                        text: row.modelData.button_text
                        textFormat: Text.PlainText
                        color: Theme.paper
                        font.family: Theme.serif
                        font.bold: true
                        font.pixelSize: 44
                        font.letterSpacing: 8
                    }
                    MouseArea {
                        id: buyArea
                        anchors.fill: parent
                        onClicked: shop.presenter.press(row.modelData.name)
                    }
                }
            }
        }
    }
}
