import QtQuick

// The fight, until the card battle is in: who is fought, who began it, and the way back.
Item {
    id: root
    objectName: "battle_screen"
    property QtObject presenter

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0.0; color: "#2a0f0b" }
            GradientStop { position: 0.55; color: Theme.ink }
            GradientStop { position: 1.0; color: Theme.night }
        }
    }
    Mountains {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: 900
        opacity: 0.6
    }
    Text {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 260
        text: root.presenter.title
        textFormat: Text.PlainText
        color: Theme.paperDim
        font.family: Theme.serif
        font.pixelSize: 64
        font.letterSpacing: 40
    }
    EventArt {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 420
        width: 700; height: 700
        pic: root.presenter.enemy_pic
    }
    BrushStroke {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: enemyName.bottom
        anchors.topMargin: -20
        width: 700; height: 70
        color: Theme.cinnabar
    }
    Text {
        id: enemyName
        objectName: "battle_enemy"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 1170
        text: root.presenter.enemy_name
        textFormat: Text.PlainText
        color: Theme.paper
        font.family: Theme.serif
        font.bold: true
        font.pixelSize: 150
        font.letterSpacing: 30
    }
    Text {
        objectName: "battle_start_by"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 1460
        text: root.presenter.start_by_text
        textFormat: Text.PlainText
        color: Theme.paper
        font.family: Theme.serif
        font.pixelSize: 56
    }
    InkButton {
        objectName: "battle_back"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 1800
        text: root.presenter.back_text
        onClicked: root.presenter.back()
    }
}
