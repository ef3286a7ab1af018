import QtQuick

// The battle screen (a BattleScreen): the enemy's face-down hand and its picture with its
// gauges along the top, both held rows, the initiative panel, the player's gauges and fan
// along the bottom, the draw and discard piles beside the buttons, and over them the reveal,
// the messages, the discard panel, the pile lists, the legend and the result panel. A replay
// shows the same, with its seal and the button that ends it in place of the player's buttons.
Item {
    id: root
    objectName: presenter.replaying ? "replay_screen" : "battle_screen"
    property QtObject presenter
    readonly property QtObject fan: presenter.player_fan
    readonly property QtObject enemyGauges: presenter.enemy_gauges
    readonly property QtObject playerGauges: presenter.player_gauges
    // The battle speed divides every duration of the screen.
    readonly property real pace: presenter.speed

    // The ground: a dark field under a cinnabar dusk.
    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0.0; color: "#1c0b08" }
            GradientStop { position: 0.3; color: Theme.ink }
            GradientStop { position: 0.75; color: "#120d0b" }
            GradientStop { position: 1.0; color: "#2a0f0b" }
        }
    }
    Mountains {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: 1400
        strength: 0.3
    }
    // The line between the two sides.
    BrushStroke {
        x: 340; y: 1262
        width: 760; height: 36
        color: Theme.cinnabarDeep
        opacity: 0.6
    }

    // Whose turn it is, across the field.
    Text {
        id: turnBanner
        objectName: "battle_turn"
        x: 620; y: 930
        width: 420
        horizontalAlignment: Text.AlignRight
        text: root.presenter.turn_text
        textFormat: Text.PlainText
        color: root.presenter.player_turn ? Theme.cinnabar : Theme.paperDim
        style: Text.Outline
        styleColor: Theme.ink
        font.family: Theme.serif
        font.bold: true
        font.pixelSize: 76
        font.letterSpacing: 12
        transformOrigin: Item.Right
        onTextChanged: bannerPop.restart()
        SequentialAnimation {
            id: bannerPop
            NumberAnimation { target: turnBanner; property: "scale"; from: 1.35; to: 1; duration: 320 / root.pace; easing.type: Easing.OutBack }
        }
    }

    // The enemy: its picture, name and gauges; they leave bit by bit once the fight is over.
    Item {
        objectName: "enemy_pic"
        x: 0; y: 310
        width: parent.width; height: 400
        visible: !root.enemyGauges.removed
        // The portrait starts at every hit the enemy takes.
        property int hp: root.enemyGauges.hp
        onHpChanged: shake.restart()
        SequentialAnimation {
            id: shake
            NumberAnimation { target: portrait; property: "x"; to: 58; duration: 50 / root.pace }
            NumberAnimation { target: portrait; property: "x"; to: 26; duration: 70 / root.pace }
            NumberAnimation { target: portrait; property: "x"; to: 40; duration: 60 / root.pace }
        }
        Rectangle {
            id: portrait
            x: 40; y: 20
            width: 320; height: 340
            radius: 18
            color: Theme.inkWarm
            border.color: root.enemyGauges.active ? Theme.cinnabar : Theme.inkMist
            border.width: root.enemyGauges.active ? 6 : 3
            scale: root.enemyGauges.picture_scale
            clip: true
            EventArt {
                anchors.fill: parent
                anchors.margins: 8
                pic: root.presenter.enemy_pic
            }
        }
        Text {
            objectName: "battle_enemy"
            visible: root.enemyGauges.elements_gone < 7
            x: 400; y: 14
            text: root.presenter.enemy_name
            textFormat: Text.PlainText
            color: Theme.paper
            font.family: Theme.serif
            font.bold: true
            font.pixelSize: 84
            font.letterSpacing: 14
        }
        GaugeBlock {
            x: 400; y: 140
            width: 640
            presenter: root.enemyGauges
            pace: root.pace
            side: "enemy"
            elementsGone: root.enemyGauges.elements_gone
        }
    }

    // The player's gauges, above the fan and below its held row: a raised card stops short of
    // them, so what it costs can be read against what the player has.
    Item {
        id: playerPanel
        objectName: "player_pro_panel"
        x: 40; y: 1524
        property int hp: root.playerGauges.hp
        onHpChanged: hurt.restart()
        SequentialAnimation {
            id: hurt
            NumberAnimation { target: playerPanel; property: "x"; to: 58; duration: 50 / root.pace }
            NumberAnimation { target: playerPanel; property: "x"; to: 26; duration: 70 / root.pace }
            NumberAnimation { target: playerPanel; property: "x"; to: 40; duration: 60 / root.pace }
        }
        width: 880; height: 162
        opacity: root.playerGauges.hiding ? 0 : 1
        Behavior on opacity { NumberAnimation { duration: 600 / root.pace } }
        Rectangle {
            objectName: "player_pro_ground"
            anchors.fill: parent
            anchors.margins: -10
            radius: 16
            color: Qt.rgba(0.06, 0.05, 0.05, 0.6)
            border.color: root.playerGauges.active ? Theme.cinnabar : "transparent"
            border.width: 4
        }
        GaugeBlock {
            width: parent.width
            side: "player"
            presenter: root.playerGauges
            pace: root.pace
        }
    }

    // The held rows, their cards shown over everything but the hands.
    Item {
        anchors.fill: parent
        z: 7
        HeldRow { presenter: root.presenter.enemy_row; popupBelow: true; pace: root.pace }
        HeldRow { presenter: root.presenter.player_row; pace: root.pace }
    }

    InitiativeView {
        objectName: "initiative_panel"
        x: 30; y: 880
        z: 6
        presenter: root.presenter.initiative
        pace: root.pace
    }

    SealButton {
        objectName: "end_turn_button"
        property QtObject button: root.presenter.end_turn
        // Ends level with the gauges' ground, above where a raised card reaches.
        x: 950; y: 1432
        z: 6
        width: 110; height: 266
        visible: button.shown
        enabled: button.enabled
        text: button.text
        pixelSize: 46
        onClicked: button.on_self_preed()
    }
    SealButton {
        objectName: "replay_close"
        x: 950; y: 1432
        z: 6
        width: 110; height: 266
        visible: root.presenter.replaying && !root.presenter.result.shown
        fill: Theme.inkWarm
        border.color: Theme.gold
        ink: Theme.gold
        text: root.presenter.replay_close_text
        pixelSize: 46
        onClicked: root.presenter.close_replay()
    }
    // The replay's seal, under the enemy's picture.
    Rectangle {
        objectName: "replay_seal"
        visible: root.presenter.replaying
        x: 40; y: 720
        width: 190; height: 96
        radius: 12
        color: "transparent"
        border.color: Theme.cinnabar
        border.width: 5
        rotation: -6
        Text {
            anchors.centerIn: parent
            text: root.presenter.replay_text
            color: Theme.cinnabar
            font.family: Theme.serif
            font.bold: true
            font.pixelSize: 58
            font.letterSpacing: 10
        }
    }
    SealButton {
        objectName: "legend_button"
        x: 900; y: 322
        z: 6
        width: 150; height: 80
        pixelSize: 38
        fill: Theme.inkWarm
        border.color: Theme.gold
        ink: Theme.gold
        visible: !root.presenter.result.shown
        text: root.presenter.legend.open_text
        onClicked: root.presenter.legend.open()
    }

    // The enemy's hand, face down along the top.
    Item {
        anchors.fill: parent
        z: root.presenter.hands_on_top ? 10 : 1
        Repeater {
            model: root.presenter.enemy_fan.cards
            delegate: CardMain {
                required property QtObject item
                objectName: item.name
                presenter: item.card
                x: item.x - width / 2; y: item.y - height / 2
                rotation: item.rotation
                scale: item.scale
                z: item.z
                Behavior on x { NumberAnimation { duration: 200 / root.pace; easing.type: Easing.OutCubic } }
                Behavior on rotation { NumberAnimation { duration: 200 / root.pace } }
            }
        }
    }
    // The player's hand: a press selects, the selected card follows the finger.
    Item {
        anchors.fill: parent
        z: root.presenter.hands_on_top ? 10 : 1
        Repeater {
            model: root.fan.cards
            delegate: CardMain {
                id: handCard
                required property QtObject item
                required property int index
                objectName: item.name
                presenter: item.card
                x: item.x - width / 2; y: item.y - height / 2
                rotation: item.rotation
                scale: item.scale
                z: item.z
                Behavior on x { enabled: !handCard.item.dragged; NumberAnimation { duration: 150 / root.pace; easing.type: Easing.OutCubic } }
                Behavior on y { enabled: !handCard.item.dragged; NumberAnimation { duration: 150 / root.pace; easing.type: Easing.OutCubic } }
                Behavior on rotation { NumberAnimation { duration: 150 / root.pace } }
                Behavior on scale { NumberAnimation { duration: 150 / root.pace } }
                // Beneath the flag buttons, which take their own presses.
                MouseArea {
                    anchors.fill: parent
                    z: -1
                    enabled: root.fan.input_enabled
                    preventStealing: true
                    onPressed: (mouse) => root.fan.card_pressed_by(handCard.index, mapToItem(root, mouse.x, mouse.y))
                    onPositionChanged: (mouse) => root.fan.drag_to(mapToItem(root, mouse.x, mouse.y))
                    onReleased: (mouse) => root.fan.release(mapToItem(root, mouse.x, mouse.y))
                }
            }
        }
    }

    // An enemy's stamina card on its way to the middle, turning face up.
    CardMain {
        objectName: "reveal_panel"
        property QtObject reveal: root.presenter.reveal
        z: 20
        visible: reveal.shown
        presenter: reveal.card
        x: reveal.x - width / 2; y: reveal.y - height / 2
        scale: reveal.scale
        // Never quite flat: the software renderer cannot draw through a scale of 0.
        transform: Scale { origin.x: 130; origin.y: 190; xScale: Math.max(0.02, root.presenter.reveal.width_factor) }
    }
    // An enemy's spirit card flying into its row.
    CardMain {
        property QtObject row: root.presenter.enemy_row
        z: 20
        visible: row.flying && row.flight_scale > 0.02
        presenter: row.flying_card
        x: row.flight_x - width / 2; y: row.flight_y - height / 2
        scale: row.flight_scale
    }

    BattleMessage {
        z: 60
        x: 350; y: 1060
        width: 700
        presenter: root.presenter.message
        pace: root.pace
    }
    DiscardPanel {
        z: 30
        presenter: root.presenter.discard
        pace: root.pace
    }
    // Its button sits among the others beneath the panels; its question over them.
    SurrenderPanel {
        z: asked ? 35 : 6
        presenter: root.presenter.surrender
        pace: root.pace
    }
    // Among the buttons; its list opens over everything but the legend and the result.
    BattlePiles {
        z: presenter.list_shown ? 38 : 6
        presenter: root.presenter.piles
    }
    MindStateLegend {
        z: 40
        presenter: root.presenter.legend
        pace: root.pace
    }
    ResultPanel {
        z: 50
        presenter: root.presenter.result
        pace: root.pace
    }
}
