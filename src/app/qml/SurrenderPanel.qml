import QtQuick

// The surrender button (a SurrenderButton) above the end-turn button, and its question,
// drawn over the whole field while it is asked.
Item {
    id: panel
    // The battle speed: every animation here runs that many times as fast.
    property real pace: 1
    property QtObject presenter
    anchors.fill: parent
    readonly property bool asked: presenter.asking || question.opacity > 0

    SealButton {
        objectName: "surrender_button"
        x: 950; y: 1330
        width: 110; height: 88
        pixelSize: 36
        fill: Theme.inkWarm
        border.color: Theme.gold
        ink: Theme.gold
        visible: panel.presenter.shown
        enabled: panel.presenter.enabled
        text: panel.presenter.text
        onClicked: panel.presenter.press()
    }

    Item {
        id: question
        objectName: "surrender_panel"
        anchors.fill: parent
    readonly property bool asked: presenter.asking || question.opacity > 0
        visible: opacity > 0
        opacity: panel.presenter.asking ? 1 : 0
        Behavior on opacity { NumberAnimation { duration: 160 / panel.pace } }

        // Takes every press: the fight waits for the answer.
        Rectangle {
            anchors.fill: parent
    readonly property bool asked: presenter.asking || question.opacity > 0
            color: Qt.rgba(0.02, 0.01, 0.01, 0.72)
            MouseArea { anchors.fill: parent }
        }
        Rectangle {
            x: 110; y: 880
            width: parent.width - 220; height: 480
            radius: 30
            color: Theme.inkWarm
            border.color: Theme.gold
            border.width: 4
            Text {
                x: 60; y: 70
                width: parent.width - 120
                horizontalAlignment: Text.AlignHCenter
                text: panel.presenter.question
                textFormat: Text.PlainText
                color: Theme.paper
                font.family: Theme.serif
                font.pixelSize: 46
                lineHeight: 1.3
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                y: parent.height - 170
                spacing: 60
                SealButton {
                    objectName: "surrender_cancel"
                    width: 280; height: 110
                    pixelSize: 44
                    fill: Theme.inkMist
                    text: panel.presenter.cancel_text
                    onClicked: panel.presenter.cancel()
                }
                SealButton {
                    objectName: "surrender_confirm"
                    width: 280; height: 110
                    pixelSize: 44
                    text: panel.presenter.confirm_text
                    onClicked: panel.presenter.confirm()
                }
            }
        }
    }
}
