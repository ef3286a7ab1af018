import QtQuick

// The fight's result panel (a ResultPanel): the title, the ink burst over the side that fell,
// the reward cards to choose from, the experience counting up, or after a loss the revival
// and the retreat. Its steps come from the presenter; the motion between them is ours.
Item {
    id: panel
    // The battle speed: every animation here runs that many times as fast.
    property real pace: 1
    property QtObject presenter
    objectName: "result_panel"
    anchors.fill: parent
    visible: presenter.shown
    readonly property bool titleUp: presenter.tip >= 2

    Rectangle {
        anchors.fill: parent
        color: Theme.night
        opacity: !panel.visible ? 0 : panel.titleUp ? 0.94 : 0.45
        Behavior on opacity { NumberAnimation { duration: 600 / panel.pace } }
        MouseArea { anchors.fill: parent }
    }

    // A sheet of ink paper under what the panel lists, once the title has moved up.
    Rectangle {
        visible: panel.presenter.sheet_shown
        x: 50; y: 500
        // A loss has only its question to show.
        width: parent.width - 100; height: panel.presenter.won ? 1300 : 760
        radius: 30
        color: Theme.inkWarm
        border.color: panel.presenter.won ? Theme.gold : Theme.cinnabarDeep
        border.width: 4
        opacity: visible ? 0.92 : 0
        Behavior on opacity { NumberAnimation { duration: 500 / panel.pace } }
        Rectangle {
            anchors.fill: parent
            anchors.margins: 18
            radius: 20
            color: "transparent"
            border.color: Qt.rgba(0.72, 0.58, 0.38, 0.35)
            border.width: 2
        }
    }

    // The ink burst over the side that fell.
    Item {
        id: boom
        readonly property bool playing: panel.presenter.animation === "enemy_boom" || panel.presenter.animation === "player_boom"
        x: panel.presenter.won ? 200 : 540
        y: panel.presenter.won ? 450 : 1800
        Repeater {
            model: 3
            delegate: Rectangle {
                id: ring
                required property int index
                x: -width / 2; y: -height / 2
                width: 40; height: width
                radius: width / 2
                color: "transparent"
                border.color: index === 1 ? Theme.gold : Theme.cinnabar
                border.width: 30 - index * 6
                opacity: 0
                ParallelAnimation {
                    running: boom.playing
                    alwaysRunToEnd: true
                    NumberAnimation { target: ring; property: "width"; from: 40; to: 900 - ring.index * 220; duration: 900 / panel.pace; easing.type: Easing.OutCubic }
                    NumberAnimation { target: ring; property: "opacity"; from: 0.95; to: 0; duration: 1000 / panel.pace }
                }
            }
        }
    }

    Text {
        objectName: "result_title"
        anchors.horizontalCenter: parent.horizontalCenter
        y: panel.titleUp ? 180 : 880
        Behavior on y { NumberAnimation { duration: 700 / panel.pace; easing.type: Easing.InOutCubic } }
        text: panel.presenter.title
        textFormat: Text.PlainText
        color: panel.presenter.won ? Theme.gold : Theme.cinnabar
        style: Text.Outline
        styleColor: Theme.ink
        font.family: Theme.serif
        font.bold: true
        font.pixelSize: 170
        font.letterSpacing: 30
    }
    BrushStroke {
        anchors.horizontalCenter: parent.horizontalCenter
        y: panel.titleUp ? 390 : 1090
        Behavior on y { NumberAnimation { duration: 700 / panel.pace; easing.type: Easing.InOutCubic } }
        width: 760; height: 60
        color: panel.presenter.won ? Theme.cinnabar : Theme.cinnabarDeep
    }

    // The reward cards.
    Column {
        visible: panel.presenter.choice_shown
        anchors.horizontalCenter: parent.horizontalCenter
        y: 560
        spacing: 40
        opacity: visible ? 1 : 0
        Behavior on opacity { NumberAnimation { duration: 400 / panel.pace } }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: panel.presenter.choice_caption
            textFormat: Text.PlainText
            color: Theme.paper
            font.family: Theme.serif
            font.pixelSize: 52
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 90
            Repeater {
                model: panel.presenter.choices
                delegate: Column {
                    required property QtObject item
                    required property int index
                    spacing: 110
                    Item {
                        width: 260 * 1.35; height: 380 * 1.35
                        // In a replay, the card that was chosen.
                        Rectangle {
                            visible: item.chosen
                            anchors.fill: parent
                            anchors.margins: -14
                            radius: 24
                            color: "transparent"
                            border.color: Theme.gold
                            border.width: 8
                        }
                        CardMain {
                            anchors.centerIn: parent
                            scale: 1.35
                            presenter: item.card
                        }
                    }
                    SealButton {
                        objectName: item.button_name
                        anchors.horizontalCenter: parent.horizontalCenter
                        visible: panel.presenter.can_choose
                        width: 280; height: 110
                        pixelSize: 50
                        text: panel.presenter.choose_text
                        onClicked: panel.presenter.choose_card(index)
                    }
                }
            }
        }
    }

    // What the fight paid, and the experience counting up.
    Column {
        visible: panel.presenter.figures_shown
        x: 110; y: 560
        width: parent.width - 220
        spacing: 34
        Text {
            objectName: "result_level"
            width: parent.width
            text: panel.presenter.level_text
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            color: Theme.gold
            font.family: Theme.serif
            font.bold: true
            font.pixelSize: 64
        }
        Text {
            text: panel.presenter.exp_caption + "  " + panel.presenter.exp_text
            textFormat: Text.PlainText
            color: Theme.paper
            font.family: Theme.serif
            font.pixelSize: 46
        }
        InkBar {
            width: parent.width; height: 34
            value: panel.presenter.exp_value
            to: panel.presenter.exp_max
            fill: Theme.gold
        }
        Text {
            text: panel.presenter.hp_caption + "  " + panel.presenter.hp_text
            textFormat: Text.PlainText
            color: Theme.paper
            font.family: Theme.serif
            font.pixelSize: 46
        }
        InkBar {
            width: parent.width; height: 34
            value: panel.presenter.hp_value
            to: panel.presenter.hp_max
            fill: Theme.cinnabar
        }
        Text {
            objectName: "result_summary"
            width: parent.width
            topPadding: 40
            text: panel.presenter.summary
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            color: Theme.paper
            font.family: Theme.serif
            font.pixelSize: 46
            lineHeight: 1.3
        }
    }

    // After a loss: the revival and the way out.
    Text {
        objectName: "result_prompt"
        visible: !panel.presenter.won && panel.presenter.prompt.length > 0
        x: 90; y: 640
        width: parent.width - 180
        text: panel.presenter.prompt
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignHCenter
        color: Theme.paper
        font.family: Theme.serif
        font.pixelSize: 50
        lineHeight: 1.35
    }
    SealButton {
        objectName: "result_main_button"
        visible: panel.presenter.main_shown
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.horizontalCenterOffset: panel.presenter.retreat_shown ? -230 : 0
        y: panel.presenter.won ? 1900 : 1360
        width: 400; height: 130
        pixelSize: 56
        text: panel.presenter.main_text
        onClicked: panel.presenter.press_main()
    }
    SealButton {
        objectName: "result_retreat_button"
        visible: panel.presenter.retreat_shown
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.horizontalCenterOffset: 230
        y: panel.presenter.won ? 1900 : 1360
        width: 400; height: 130
        pixelSize: 56
        fill: Theme.inkMist
        text: panel.presenter.retreat_text
        onClicked: panel.presenter.press_retreat()
    }
}
