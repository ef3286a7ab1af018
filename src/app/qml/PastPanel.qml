import QtQuick

// The past-events panel in the panel area: the finished events in sideways strips, the sweep
// button whose caption is its state, the large card of a tapped event over the area, and the
// statistics' sheet.
Item {
    id: root
    objectName: "past_panel"
    property QtObject presenter
    // The panel area's presenter and item: the page scrolls the area; the large card covers it.
    property QtObject area
    property Item frame
    width: 840
    height: page.height + 40

    MouseArea {
        anchors.fill: parent
        onPressed: (mouse) => root.area.drag_press(mapToItem(root.frame, mouse.x, mouse.y).y)
        onPositionChanged: (mouse) => root.area.drag_move(mapToItem(root.frame, mouse.x, mouse.y).y)
    }

    component Heading: Item {
        property alias text: label.text
        width: parent.width
        height: 80
        BrushStroke {
            width: 300; height: 80
            color: Theme.cinnabarDeep
        }
        Text {
            id: label
            x: 40
            height: parent.height
            verticalAlignment: Text.AlignVCenter
            color: Theme.paper
            font.family: Theme.serif
            font.bold: true
            font.pixelSize: 50
            font.letterSpacing: 12
        }
    }

    component Strip: Column {
        id: stripBox
        property int index
        property var cards
        width: parent.width
        spacing: 14
        Heading { text: root.presenter.strip_captions[stripBox.index] }
        Item {
            width: parent.width
            height: 340
            Rectangle {
                anchors.fill: parent
                radius: 16
                color: "#120e0c"
                border.color: Qt.rgba(0.72, 0.58, 0.38, 0.25)
                border.width: 1
            }
            Text {
                anchors.centerIn: parent
                visible: stripBox.cards.length === 0
                text: "尚无"
                color: Theme.inkMist
                font.family: Theme.serif
                font.pixelSize: 44
            }
            DragStrip {
                id: strip
                objectName: "past_strip_" + stripBox.index
                anchors.fill: parent
                anchors.margins: 5
                scroll: root.presenter.strips[stripBox.index]
                model: stripBox.cards
                delegate: PastSmallCard {
                    id: small
                    required property var modelData
                    required property int index
                    objectName: modelData.object
                    info: modelData
                    pictureShown: strip.clipsShapes || strip.wholly_inside(small)
                    MouseArea {
                        id: touch
                        anchors.fill: parent
                        onPressed: (mouse) => strip.press(touch, mouse)
                        onPositionChanged: (mouse) => strip.move(touch, mouse)
                        onReleased: (mouse) => { if (strip.release(touch, mouse)) root.presenter.open_card(stripBox.index, small.index) }
                    }
                }
            }
        }
    }

    Column {
        id: page
        width: parent.width
        spacing: 26
        Rectangle {
            objectName: "stats_button"
            width: parent.width
            height: 110
            radius: 20
            color: statsPress.pressed ? "#2a201a" : "#191310"
            border.color: Theme.gold
            border.width: 2
            Text {
                anchors.centerIn: parent
                text: root.presenter.stats_page.title
                color: Theme.gold
                font.family: Theme.serif
                font.bold: true
                font.pixelSize: 58
                font.letterSpacing: 24
            }
            MouseArea {
                id: statsPress
                anchors.fill: parent
                onClicked: root.presenter.stats_page.open()
            }
        }
        Strip { index: 1; cards: root.presenter.article_cards }
        Strip { index: 2; cards: root.presenter.enemy_cards }
        Rectangle {
            objectName: "saodang_button"
            width: parent.width
            height: 150
            radius: 20
            enabled: root.presenter.saodang_enabled
            color: sweepPress.pressed ? Theme.cinnabarDeep : Theme.cinnabar
            opacity: enabled ? 1 : 0.35
            Text {
                objectName: "saodang_text"
                anchors.fill: parent
                anchors.margins: 20
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                wrapMode: Text.Wrap
                text: root.presenter.saodang_text
                color: Theme.paper
                font.family: Theme.serif
                font.bold: true
                font.pixelSize: text.length > 4 ? 44 : 64
                font.letterSpacing: text.length > 4 ? 2 : 24
            }
            MouseArea {
                id: sweepPress
                anchors.fill: parent
                onClicked: root.presenter.press_saodang()
            }
        }
        Strip { index: 0; cards: root.presenter.scene_cards }
        Strip { index: 3; cards: root.presenter.shop_cards }
    }

    StatsSheet {
        parent: root.frame
        anchors.fill: parent
        z: 50
        page: root.presenter.stats_page
    }

    // The large card, over the whole panel area.
    Item {
        objectName: "past_card"
        parent: root.frame
        anchors.fill: parent
        z: 50
        visible: root.presenter.large_shown
        Rectangle {
            anchors.fill: parent
            color: Theme.night
            opacity: 0.8
            MouseArea { anchors.fill: parent }
        }
        Rectangle {
            id: sheet
            anchors.centerIn: parent
            width: 800; height: 1180
            radius: 26
            color: "#191310"
            border.color: Theme.gold
            border.width: 3
            EventArt {
                x: 40; y: 40
                width: parent.width - 80; height: 560
                pic: root.presenter.large_pic
                clip: true
            }
            Text {
                objectName: "past_card_name"
                x: 40; y: 630
                width: parent.width - 80
                horizontalAlignment: Text.AlignHCenter
                text: root.presenter.large_name
                textFormat: Text.PlainText
                elide: Text.ElideRight
                color: Theme.paper
                font.family: Theme.serif
                font.bold: true
                font.pixelSize: 66
            }
            Text {
                objectName: "past_card_refer"
                x: 50; y: 740
                width: parent.width - 100
                height: 230
                text: root.presenter.large_refer
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                elide: Text.ElideRight
                color: Theme.paperDim
                font.family: Theme.serif
                font.pixelSize: 40
                lineHeight: 1.2
            }
            InkButton {
                objectName: "past_card_close"
                anchors.horizontalCenter: parent.horizontalCenter
                y: parent.height - 190
                width: 400; height: 150
                text: root.presenter.large_close_text
                onClicked: root.presenter.close_card()
            }
        }
    }
}
