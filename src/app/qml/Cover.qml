import QtQuick

// The cover layer's notice line and reward panel. The notice shows, holds and fades; a new
// notice replaces the one on show and starts over.
Item {
    id: cover
    property QtObject presenter
    readonly property QtObject reward: presenter.reward_panel

    // What the player has just received: a text with one card or none, or a sweep counted
    // up, raised by its bonus and paid out.
    Item {
        id: rewardPanel
        objectName: "reward_panel"
        anchors.centerIn: parent
        width: 960
        height: cover.reward.sweep_shown ? 1560 : (cover.reward.card ? 1120 : 640)
        visible: cover.reward.shown
        property string text: cover.reward.text

        Rectangle {
            anchors.fill: parent
            radius: 28
            color: "#191310"
            border.color: Theme.gold
            border.width: 3
            MouseArea { anchors.fill: parent }
        }
        Seal {
            x: parent.width - 170; y: -40
            size: 130
            text: cover.reward.seal
        }
        Text {
            objectName: "reward_text"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 110
            width: parent.width - 120
            visible: cover.reward.text_shown
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
            text: cover.reward.text
            color: Theme.paper
            font.family: Theme.serif
            font.bold: true
            font.pixelSize: 58
            lineHeight: 1.25
        }
        CardMain {
            objectName: "reward_card"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 300
            visible: cover.reward.text_shown && cover.reward.card !== null
            presenter: cover.reward.card
        }

        // The sweep: whom it went over, the three amounts and the bonus, the cards won, and
        // the experience paid out.
        Item {
            objectName: "saodang_result"
            anchors.fill: parent
            visible: cover.reward.sweep_shown

            DragStrip {
                id: sweepStrip
                objectName: "saodang_strip"
                x: 50; y: 60
                width: parent.width - 220; height: 220
                scroll: cover.reward.sweep_strip
                model: cover.reward.sweep_cards
                spacing: 14
                delegate: PastSmallCard {
                    id: sweepCard
                    required property var modelData
                    objectName: "saodang_" + modelData.name
                    info: modelData
                    compact: true
                    pictureShown: sweepStrip.clipsShapes || sweepStrip.wholly_inside(sweepCard)
                    MouseArea {
                        id: sweepTouch
                        anchors.fill: parent
                        onPressed: (mouse) => sweepStrip.press(sweepTouch, mouse)
                        onPositionChanged: (mouse) => sweepStrip.move(sweepTouch, mouse)
                        onReleased: (mouse) => sweepStrip.release(sweepTouch, mouse)
                    }
                }
            }

            Column {
                x: 70; y: 320
                spacing: 8
                Repeater {
                    model: 3
                    delegate: Row {
                        required property int index
                        spacing: 30
                        Text {
                            width: 150
                            text: cover.reward.amount_captions[parent.index]
                            color: Theme.paperDim
                            font.family: Theme.serif
                            font.pixelSize: 52
                        }
                        Text {
                            objectName: "saodang_amount_" + parent.index
                            text: cover.reward.amount_texts[parent.index]
                            color: Theme.paper
                            font.family: Theme.serif
                            font.bold: true
                            font.pixelSize: 64
                        }
                    }
                }
            }
            Text {
                objectName: "saodang_percentage"
                x: parent.width - 330; y: 350
                width: 270
                horizontalAlignment: Text.AlignRight
                text: cover.reward.percentage_text
                color: Theme.cinnabar
                style: Text.Outline
                styleColor: Theme.night
                font.family: Theme.serif
                font.bold: true
                font.pixelSize: 110
            }
            InkBar {
                objectName: "saodang_progress"
                x: 70; y: 640
                width: parent.width - 140
                from: 0
                to: cover.reward.progress_max
                value: cover.reward.progress_value
                fill: Theme.gold
            }

            DragStrip {
                id: wonStrip
                objectName: "saodang_won"
                x: 50; y: 680
                width: parent.width - 100; height: 400
                visible: cover.reward.won_shown
                scroll: cover.reward.won_strip
                model: cover.reward.won_cards
                spacing: 16
                delegate: Item {
                    id: wonCard
                    required property var modelData
                    // Room at the top left for the cost seals that stand out of the card.
                    width: 260 * 0.94 + 18; height: 380 * 0.94 + 18
                    CardMain {
                        x: 18; y: 18
                        scale: 0.94
                        transformOrigin: Item.TopLeft
                        presenter: wonCard.modelData
                    }
                    MouseArea {
                        id: wonTouch
                        anchors.fill: parent
                        onPressed: (mouse) => wonStrip.press(wonTouch, mouse)
                        onPositionChanged: (mouse) => wonStrip.move(wonTouch, mouse)
                        onReleased: (mouse) => wonStrip.release(wonTouch, mouse)
                    }
                }
            }

            Text {
                objectName: "saodang_level"
                x: 70; y: 1080
                visible: cover.reward.level_shown
                text: cover.reward.level_text
                color: Theme.paper
                font.family: Theme.serif
                font.bold: true
                font.pixelSize: 56
            }
            Seal {
                objectName: "saodang_level_up"
                x: parent.width - 200; y: 1060
                size: 110
                visible: cover.reward.level_up_shown
                text: cover.reward.level_up_text
            }
            InkBar {
                objectName: "saodang_exp"
                x: 70; y: 1180
                width: parent.width - 140
                height: 30
                visible: cover.reward.exp_shown
                from: 0
                to: cover.reward.exp_need
                value: cover.reward.exp_value
            }
            Text {
                objectName: "saodang_exp_caption"
                anchors.horizontalCenter: parent.horizontalCenter
                y: 1220
                visible: cover.reward.exp_shown
                text: cover.reward.exp_caption
                color: Theme.paperDim
                font.family: Theme.serif
                font.pixelSize: 44
            }
        }

        InkButton {
            objectName: "reward_close"
            anchors.horizontalCenter: parent.horizontalCenter
            y: parent.height - 200
            width: 440; height: 150
            enabled: cover.reward.close_enabled
            opacity: enabled ? 1 : 0.35
            text: cover.reward.close_text
            onClicked: cover.reward.close()
        }
        NumberAnimation {
            id: rise
            target: rewardPanel; property: "scale"; from: 0.85; to: 1; duration: 240
            easing.type: Easing.OutBack
        }
        property int serial: cover.reward.serial
        onSerialChanged: rise.restart()
    }

    Item {
        id: notice
        objectName: "notice_label"
        property alias text: noticeText.text
        y: 1510
        anchors.horizontalCenter: parent.horizontalCenter
        // As wide as its words and a margin of fading ink, so it hides little of the scene.
        width: Math.min(cover.width, noticeText.implicitWidth + 240)
        height: noticeText.height + 70
        opacity: 0
        visible: opacity > 0

        // A band of ink behind the words, fading out at both ends.
        Rectangle {
            anchors.fill: parent
            gradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop { position: 0.0; color: "transparent" }
                GradientStop { position: 0.25; color: Qt.rgba(0.03, 0.025, 0.02, 0.85) }
                GradientStop { position: 0.75; color: Qt.rgba(0.03, 0.025, 0.02, 0.85) }
                GradientStop { position: 1.0; color: "transparent" }
            }
        }
        Text {
            id: noticeText
            anchors.centerIn: parent
            width: Math.min(implicitWidth, cover.width - 160)
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
            text: cover.presenter.notice
            color: cover.presenter.notice_color
            style: Text.Outline
            styleColor: Theme.night
            font.family: Theme.serif
            font.bold: true
            font.pixelSize: 54
            lineHeight: 1.2
        }
        SequentialAnimation {
            id: fade
            NumberAnimation { target: notice; property: "opacity"; from: 0; to: 1; duration: 200 }
            // A hold, not a PauseAnimation: Qt times pauses on the wall clock, not on the frame.
            NumberAnimation {
                target: notice; property: "opacity"; to: 1
                duration: cover.presenter.notice_ms - 900
            }
            NumberAnimation { target: notice; property: "opacity"; to: 0; duration: 700 }
        }
        // Every notice has its own serial, so even the same text twice plays again.
        property int serial: cover.presenter.notice_serial
        onSerialChanged: fade.restart()
    }
}
