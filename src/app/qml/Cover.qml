import QtQuick

// The cover layer's notice line and reward panel. The notice shows, holds and fades; a new
// notice replaces the one on show and starts over.
Item {
    id: cover
    property QtObject presenter
    readonly property QtObject reward: presenter.reward_panel

    // What the player has just received; its content grows with the reward screens.
    Item {
        id: rewardPanel
        objectName: "reward_panel"
        anchors.centerIn: parent
        width: 880; height: 640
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
            anchors.horizontalCenter: parent.horizontalCenter
            y: 110
            width: parent.width - 120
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
        InkButton {
            objectName: "reward_close"
            anchors.horizontalCenter: parent.horizontalCenter
            y: parent.height - 210
            width: 440; height: 150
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
