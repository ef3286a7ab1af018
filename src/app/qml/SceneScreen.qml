import QtQuick

// The game scene: its layers stacked in the presenter's order, lowest first.
Item {
    id: root
    objectName: "scene_screen"
    property QtObject presenter
    readonly property int barHeight: 200
    readonly property int attrHeight: 190

    // The ground under every layer: night ink over a far range of hills.
    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0.0; color: Theme.ink }
            GradientStop { position: 0.6; color: "#1d1210" }
            GradientStop { position: 1.0; color: "#2a0f0b" }
        }
    }
    Mountains {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.bottomMargin: root.barHeight
        height: 700
        strength: 0.7
    }

    // The main screen with the event cards.
    Item {
        id: mainScreen
        z: root.presenter.main_screen_z
        x: 0; y: root.attrHeight
        width: parent.width
        height: parent.height - root.attrHeight - root.barHeight
        Loader {
            id: mainCardSlot
            objectName: "main_card_slot"
            anchors.fill: parent
            Component.onCompleted: if (root.presenter.main_card_area) setSource("MainCardArea.qml", { presenter: root.presenter.main_card_area })
        }
        // Until the card area is in place, the scene's name stands where its card will be.
        Column {
            visible: !root.presenter.main_card_area
            anchors.horizontalCenter: parent.horizontalCenter
            y: 200
            spacing: 10
            Text {
                objectName: "scene_title"
                anchors.horizontalCenter: parent.horizontalCenter
                text: root.presenter.title
                textFormat: Text.PlainText
                color: Theme.paper
                font.family: Theme.serif
                font.bold: true
                font.pixelSize: 150
                font.letterSpacing: 30
            }
            BrushStroke {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 640; height: 90
                color: Theme.cinnabar
            }
        }
    }

    AttributePanel {
        z: root.presenter.attribute_panel_z
        x: 0; y: 0
        width: parent.width
        height: root.attrHeight
        presenter: root.presenter.attribute_panel
    }

    // The panel area covers the main screen while a bottom panel is open. It and the log are
    // built when first opened, not with the scene, and kept: entering the scene is quicker.
    KeptLoader {
        z: root.presenter.bottom_bar_z
        x: 0; y: root.attrHeight
        width: parent.width
        height: parent.height - root.attrHeight - root.barHeight
        needed: root.presenter.panel_area.open
        sourceComponent: PanelArea { presenter: root.presenter.panel_area }
    }
    BottomBar {
        z: root.presenter.bottom_bar_z
        x: 0
        y: parent.height - root.barHeight
        width: parent.width
        height: root.barHeight
        presenter: root.presenter.bottom_bar
    }

    // The log lies over everything but the bar, whose every press closes it.
    KeptLoader {
        z: root.presenter.log_screen_z
        x: 0; y: 0
        width: parent.width
        height: parent.height - root.barHeight
        needed: root.presenter.log_screen.shown
        sourceComponent: LogScreen { presenter: root.presenter.log_screen }
    }

    // The card furnace, over every screen of the scene but under the cover's notices.
    Loader {
        id: furnaceSlot
        objectName: "furnace_slot"
        z: root.presenter.furnace_z
        anchors.fill: parent
        Connections {
            target: root.presenter
            function onFurnace_changed() { root.presenter.furnace ? furnaceSlot.setSource("CardFurnace.qml", { presenter: root.presenter.furnace }) : furnaceSlot.setSource("") }
        }
    }

    DimmingPanel {
        z: root.presenter.dimming_z
        anchors.fill: parent
        presenter: root.presenter.cover
    }
    Cover {
        z: root.presenter.cover_z
        anchors.fill: parent
        presenter: root.presenter.cover
    }

    // A fight's replay, over the whole scene; the scene beneath takes no press meanwhile.
    Item {
        objectName: "replay_slot"
        z: root.presenter.replay_z
        anchors.fill: parent
        visible: !!root.presenter.replay
        MouseArea { anchors.fill: parent }
        Loader {
            id: replaySlot
            anchors.fill: parent
            Connections {
                target: root.presenter
                function onReplay_changed() { root.presenter.replay ? replaySlot.setSource("BattleScreen.qml", { presenter: root.presenter.replay }) : replaySlot.setSource("") }
            }
        }
    }

    Loader {
        id: dialogueSlot
        objectName: "dialogue_slot"
        z: root.presenter.dialogue_layer_z
        anchors.fill: parent
        Component.onCompleted: if (root.presenter.dialogue_layer) setSource("DialogueLayer.qml", { presenter: root.presenter.dialogue_layer })
    }
}
