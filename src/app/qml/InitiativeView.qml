import QtQuick

// The initiative panel (an InitiativePanel): both sides' points counting up and clashing,
// then the sword of the side whose turn it is and the shield of the other.
Item {
    id: panel
    // The battle speed: every animation here runs that many times as fast.
    property real pace: 1
    property QtObject presenter
    width: 300; height: 440
    visible: presenter.shown
    scale: presenter.panel_scale
    transformOrigin: Item.Left
    Behavior on scale { NumberAnimation { duration: 110 / panel.pace } }

    component Side: Rectangle {
        id: side
        property bool attacking
        property bool isPlayer
        property int number
        property string caption
        width: panel.width; height: 180
        radius: 22
        color: attacking && panel.presenter.icons_shown ? Theme.cinnabarDeep : Qt.rgba(0.06, 0.05, 0.05, 0.85)
        border.color: attacking && panel.presenter.icons_shown ? Theme.cinnabar : Theme.gold
        border.width: 4
        Text {
            x: 20; y: 12
            text: side.caption
            textFormat: Text.PlainText
            color: Theme.paperDim
            font.family: Theme.serif
            font.pixelSize: 30
        }
        Sword {
            visible: panel.presenter.icons_shown && side.attacking
            anchors.centerIn: parent
            anchors.verticalCenterOffset: 14
            color: Theme.paper
        }
        Shield {
            visible: panel.presenter.icons_shown && !side.attacking
            anchors.centerIn: parent
            anchors.verticalCenterOffset: 14
            color: Theme.gold
        }
    }

    Text {
        anchors.horizontalCenter: parent.horizontalCenter
        y: -4
        text: panel.presenter.caption
        textFormat: Text.PlainText
        color: Theme.gold
        font.family: Theme.serif
        font.bold: true
        font.pixelSize: 38
        font.letterSpacing: 16
    }
    Side {
        id: enemySide
        y: 50
        caption: panel.presenter.enemy_caption
        attacking: !panel.presenter.player_attacks
    }
    Side {
        id: playerSide
        y: 50 + 180 + 30
        caption: panel.presenter.player_caption
        attacking: panel.presenter.player_attacks
    }
    // The two numbers: the enemy's moves down, the player's up, and they meet in the middle.
    Text {
        objectName: "initiative_enemy"
        visible: panel.presenter.labels_shown
        anchors.horizontalCenter: parent.horizontalCenter
        y: enemySide.y + enemySide.height - 170 + panel.presenter.clash_offset
        text: panel.presenter.enemy_number
        color: panel.presenter.turned ? Theme.cinnabar : Theme.paper
        style: Text.Outline
        styleColor: Theme.ink
        font.family: Theme.serif
        font.bold: true
        font.pixelSize: 120
    }
    Text {
        objectName: "initiative_player"
        visible: panel.presenter.labels_shown
        anchors.horizontalCenter: parent.horizontalCenter
        y: playerSide.y + 10 - panel.presenter.clash_offset
        text: panel.presenter.player_number
        color: panel.presenter.turned ? Theme.cinnabar : Theme.paper
        style: Text.Outline
        styleColor: Theme.ink
        font.family: Theme.serif
        font.bold: true
        font.pixelSize: 120
    }
    // Sparks where the numbers meet.
    Rectangle {
        visible: panel.presenter.turned
        anchors.horizontalCenter: parent.horizontalCenter
        y: (enemySide.y + enemySide.height + playerSide.y) / 2 - height / 2
        width: 200; height: 16
        radius: 8
        color: Theme.cinnabar
        rotation: -8
    }
}
