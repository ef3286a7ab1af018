import QtQuick

// The card furnace over the whole scene: the furnace and its level, the two modes, the slots
// of the decompose mode, the bag row of the fuse mode, the selection list and the bag chooser.
Item {
    id: root
    objectName: "card_furnace"
    property QtObject presenter
    readonly property QtObject select: presenter.select_list
    readonly property QtObject chooser: presenter.bag_chooser

    Rectangle { anchors.fill: parent; color: Theme.ink }
    MouseArea { anchors.fill: parent }

    BrushStroke { x: 50; y: 60; width: 520; height: 140; color: Theme.cinnabar }
    Text {
        x: 100; y: 66; height: 130
        verticalAlignment: Text.AlignVCenter
        text: root.presenter.title
        color: Theme.paper
        font.family: Theme.serif
        font.bold: true
        font.pixelSize: 80
        font.letterSpacing: 16
    }
    SealButton {
        objectName: "furnace_close"
        x: parent.width - width - 50; y: 80
        text: "关闭"
        fill: Theme.inkMist
        onClicked: root.presenter.close()
    }

    // The furnace: a bowl on three legs, its level written on it.
    Item {
        id: picture
        objectName: "ronglu_picture"
        x: (parent.width - width) / 2; y: 250
        width: 420; height: 360
        Rectangle { x: 90; y: 300; width: 24; height: 60; color: Theme.gold }
        Rectangle { x: 306; y: 300; width: 24; height: 60; color: Theme.gold }
        Rectangle { x: 198; y: 310; width: 24; height: 50; color: Theme.gold }
        Rectangle {
            x: 30; y: 60; width: 360; height: 260
            radius: 120
            gradient: Gradient {
                GradientStop { position: 0.0; color: "#6b4a2a" }
                GradientStop { position: 1.0; color: "#2a1a10" }
            }
            border.color: Theme.gold
            border.width: 6
        }
        Rectangle { x: 10; y: 40; width: 400; height: 40; radius: 20; color: Theme.gold }
        Rectangle {
            x: 130; y: 0; width: 160; height: 60; radius: 30
            color: Theme.cinnabar; opacity: 0.8
        }
        Text {
            objectName: "ronglu_level_text"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 150
            text: root.presenter.level_text
            textFormat: Text.PlainText
            color: Theme.paper
            font.family: Theme.serif
            font.bold: true
            font.pixelSize: 58
        }
        MouseArea { anchors.fill: parent; onClicked: root.presenter.press_picture() }
    }

    // The level strip: a tap shows that level, a drag scrolls it with the finger.
    Item {
        id: strip
        objectName: "ronglu_strip"
        x: 60; y: 640
        width: parent.width - 120; height: 140
        visible: root.presenter.strip_shown
        clip: true
        readonly property QtObject scroll: root.presenter.strip_scroll
        Component.onCompleted: scroll.set_extent(9 * 170, width)
        Row {
            x: -strip.scroll.offset
            spacing: 20
            Repeater {
                model: root.presenter.levels
                delegate: Rectangle {
                    required property string modelData
                    objectName: "ronglu_level_" + modelData
                    width: 150; height: 140
                    radius: 16
                    color: root.presenter.shown_level == Number(modelData) ? Theme.cinnabar : Theme.inkWarm
                    border.color: Theme.gold
                    border.width: 3
                    Text {
                        anchors.centerIn: parent
                        text: parent.modelData
                        color: Theme.paper
                        font.family: Theme.serif
                        font.bold: true
                        font.pixelSize: 64
                    }
                    MouseArea {
                        anchors.fill: parent
                        onPressed: (mouse) => strip.scroll.press(mapToItem(strip, mouse.x, mouse.y).x)
                        onPositionChanged: (mouse) => strip.scroll.move(mapToItem(strip, mouse.x, mouse.y).x)
                        onReleased: (mouse) => { if (strip.scroll.release(mapToItem(strip, mouse.x, mouse.y).x)) root.presenter.change_ronglu(parent.modelData) }
                    }
                }
            }
        }
    }

    // The information box and the upgrade.
    Rectangle {
        objectName: "ronglu_info"
        x: 60; y: 810
        width: parent.width - 120; height: 230
        radius: 16
        visible: root.presenter.info_visible
        color: Theme.paper
        border.color: Theme.gold
        border.width: 4
        Text {
            objectName: "ronglu_info_text"
            x: 30; y: 20
            width: parent.width - 340; height: parent.height - 40
            verticalAlignment: Text.AlignVCenter
            text: root.presenter.info_text
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            fontSizeMode: Text.Fit
            minimumPixelSize: 24
            color: Theme.ink
            font.family: Theme.serif
            font.pixelSize: 40
            lineHeight: 1.15
        }
        SealButton {
            objectName: "ronglu_upgrade"
            x: parent.width - width - 30
            anchors.verticalCenter: parent.verticalCenter
            width: 260
            text: "升级熔炉"
            visible: root.presenter.upgrade_visible
            onClicked: root.presenter.upgrade()
        }
    }

    // The two modes.
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 1080
        spacing: 80
        SealButton {
            objectName: "fenjie_mode"
            width: 340; height: 120
            text: "分解"
            pixelSize: 56
            fill: root.presenter.mode === "fenjie" ? Theme.cinnabar : Theme.inkMist
            border.width: root.presenter.mode === "fenjie" ? 8 : 3
            onClicked: root.presenter.fenjie_mode()
        }
        SealButton {
            objectName: "ronghe_mode"
            width: 340; height: 120
            text: "融合"
            pixelSize: 56
            fill: root.presenter.mode === "ronghe" ? Theme.cinnabar : Theme.inkMist
            border.width: root.presenter.mode === "ronghe" ? 8 : 3
            onClicked: root.presenter.ronghe_mode()
        }
    }

    // Decompose: the slots of the current level on a three-by-three grid.
    Item {
        id: slotGrid
        x: 150; y: 1240
        width: 780; height: 760
        visible: root.presenter.mode === "fenjie"
        Repeater {
            model: root.presenter.slot_list
            delegate: Item {
                id: slot
                required property QtObject item
                objectName: "slot_" + item.place
                x: ((item.place - 1) % 3) * 270
                y: Math.floor((item.place - 1) / 3) * 256
                width: 240; height: 240
                visible: item.shown
                Rectangle {
                    anchors.fill: parent
                    radius: 18
                    color: Theme.inkWarm
                    border.color: Theme.gold
                    border.width: 3
                }
                CardMain {
                    visible: slot.item.card !== null
                    presenter: slot.item.card
                    x: (parent.width - width * scale) / 2; y: 6
                    scale: 0.6
                    transformOrigin: Item.TopLeft
                }
                SealButton {
                    objectName: "slot_add_" + slot.item.place
                    visible: slot.visible
                    anchors.right: parent.right
                    anchors.bottom: parent.bottom
                    width: slot.item.card ? 70 : 240
                    height: slot.item.card ? 70 : 240
                    text: "+"
                    pixelSize: slot.item.card ? 44 : 110
                    opacity: slot.item.add_dimmed ? 0.45 : 1
                    fill: slot.item.card ? Theme.inkMist : Theme.inkWarm
                    onClicked: root.presenter.open_select()
                }
            }
        }
    }

    // Fuse: the chosen bag.
    Rectangle {
        objectName: "bag_row"
        x: 60; y: 1260
        width: parent.width - 120; height: 300
        radius: 16
        visible: root.presenter.mode === "ronghe"
        color: Theme.inkWarm
        border.color: Theme.gold
        border.width: 3
        Text {
            objectName: "bag_row_text"
            x: 30; y: 20
            width: parent.width - 380; height: parent.height - 40
            verticalAlignment: Text.AlignVCenter
            text: root.presenter.bag_row_text
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            fontSizeMode: Text.Fit
            minimumPixelSize: 24
            color: Theme.paper
            font.family: Theme.serif
            font.pixelSize: 40
            lineHeight: 1.2
        }
        SealButton {
            objectName: "bag_button"
            visible: parent.visible
            x: parent.width - width - 30
            anchors.verticalCenter: parent.verticalCenter
            width: 300; height: 140
            text: root.presenter.bag_button_text
            opacity: root.presenter.bag_button_dimmed ? 0.55 : 1
            onClicked: root.presenter.open_bag_chooser()
        }
    }

    // The talisman line and the confirm button of the mode.
    Item {
        x: 60; y: 2040
        width: parent.width - 120; height: 220
        visible: root.presenter.mode !== ""
        Text {
            objectName: "mode_text"
            width: parent.width - 400; height: parent.height
            verticalAlignment: Text.AlignVCenter
            text: root.presenter.mode === "fenjie" ? root.presenter.fenjie_text : root.presenter.ronghe_text
            textFormat: Text.PlainText
            color: Theme.paper
            font.family: Theme.serif
            font.pixelSize: 42
            lineHeight: 1.2
        }
        SealButton {
            objectName: "fenjie_confirm"
            x: parent.width - width
            anchors.verticalCenter: parent.verticalCenter
            width: 360; height: 140
            text: "确认分解"
            pixelSize: 50
            visible: root.presenter.mode === "fenjie"
            enabled: root.presenter.fenjie_confirm_enabled
            onClicked: root.presenter.fenjie_confirm()
        }
        SealButton {
            objectName: "ronghe_confirm"
            x: parent.width - width
            anchors.verticalCenter: parent.verticalCenter
            width: 360; height: 140
            text: "确认融合"
            pixelSize: 50
            visible: root.presenter.mode === "ronghe"
            enabled: root.presenter.ronghe_confirm_enabled
            onClicked: root.presenter.ronghe_confirm()
        }
    }

    FurnaceSelectList {
        anchors.fill: parent
        presenter: root.select
    }
    FurnaceBagChooser {
        anchors.fill: parent
        presenter: root.chooser
    }
}
