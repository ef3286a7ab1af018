import QtQuick

// The player's draw and discard piles (a BattlePiles): two small stacks with their counts in
// the column of the battle's buttons, above the held row's reach and the surrender button, and
// the list of a pile's cards that a tap opens.
Item {
    id: piles
    property QtObject presenter
    anchors.fill: parent

    component Stack: Item {
        id: stack
        property int count
        property string label
        property color edge
        signal tapped()
        width: 110; height: 128
        // Two cards' edges behind the top one, fewer as the pile runs low.
        Repeater {
            model: Math.max(0, Math.min(2, stack.count - 1))
            delegate: Rectangle {
                required property int index
                x: 10 - 5 * index; y: 2 + 4 * index
                width: 84; height: 88
                radius: 8
                color: Theme.inkWarm
                border.color: Theme.ridgeFar
                border.width: 2
            }
        }
        Rectangle {
            x: 16; y: 10
            width: 84; height: 88
            radius: 8
            color: stack.count > 0 ? Theme.inkWarm : "transparent"
            border.color: stack.edge
            border.width: 3
            Text {
                anchors.centerIn: parent
                width: parent.width - 10
                horizontalAlignment: Text.AlignHCenter
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 24
                text: stack.count
                textFormat: Text.PlainText
                color: stack.count > 0 ? Theme.paper : Theme.paperDim
                font.family: Theme.serif
                font.bold: true
                font.pixelSize: 46
            }
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 98
            text: stack.label
            textFormat: Text.PlainText
            color: stack.edge
            font.family: Theme.serif
            font.bold: true
            font.pixelSize: 28
            font.letterSpacing: 4
        }
        MouseArea {
            anchors.fill: parent
            onClicked: stack.tapped()
        }
    }

    Stack {
        objectName: "draw_pile"
        x: 950; y: 1050
        visible: piles.presenter.shown
        count: piles.presenter.draw_count
        label: piles.presenter.draw_label
        edge: Theme.gold
        onTapped: piles.presenter.open_draw()
    }
    Stack {
        objectName: "discard_pile"
        x: 950; y: 1190
        visible: piles.presenter.shown
        count: piles.presenter.discard_count
        label: piles.presenter.discard_label
        edge: Theme.paperDim
        onTapped: piles.presenter.open_discard()
    }

    // The list over the whole screen; the fight's clock runs on beneath it.
    Item {
        objectName: "pile_list"
        anchors.fill: parent
        z: 5
        visible: piles.presenter.list_shown
        Rectangle {
            anchors.fill: parent
            color: Qt.rgba(0.02, 0.01, 0.01, 0.86)
            MouseArea { anchors.fill: parent }
        }
        Text {
            objectName: "pile_title"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 150
            text: piles.presenter.list_title
            textFormat: Text.PlainText
            color: Theme.gold
            font.family: Theme.serif
            font.bold: true
            font.pixelSize: 80
            font.letterSpacing: 12
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 270
            text: piles.presenter.list_note
            textFormat: Text.PlainText
            color: Theme.paperDim
            font.family: Theme.serif
            font.pixelSize: 36
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 480
            visible: list.count === 0
            text: piles.presenter.empty_text
            textFormat: Text.PlainText
            color: Theme.paperDim
            font.family: Theme.serif
            font.pixelSize: 48
        }
        ListView {
            id: list
            objectName: "pile_rows"
            x: 140; y: 380
            width: parent.width - 280; height: 1680
            clip: true
            spacing: 14
            model: piles.presenter.rows
            delegate: Rectangle {
                required property QtObject item
                width: list.width
                height: 104
                radius: 14
                color: Qt.rgba(0.12, 0.1, 0.08, 0.95)
                border.color: Theme.inkMist
                border.width: 2
                Text {
                    x: 36
                    width: parent.width - 200
                    anchors.verticalCenter: parent.verticalCenter
                    text: item ? item.name : ""
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    color: Theme.paper
                    font.family: Theme.serif
                    font.bold: true
                    font.pixelSize: 50
                }
                Text {
                    anchors.right: parent.right
                    anchors.rightMargin: 36
                    anchors.verticalCenter: parent.verticalCenter
                    text: item ? item.count_text : ""
                    textFormat: Text.PlainText
                    color: Theme.gold
                    font.family: Theme.serif
                    font.bold: true
                    font.pixelSize: 46
                }
            }
        }
        SealButton {
            objectName: "pile_close"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 2120
            width: 360; height: 120
            pixelSize: 52
            text: piles.presenter.close_text
            onClicked: piles.presenter.close()
        }
    }
}
