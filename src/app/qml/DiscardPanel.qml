import QtQuick

// The discard panel (a DiscardPanel): the hand's cards, each with its selection button, and
// the confirm button that ends the turn once enough are chosen.
Item {
    id: panel
    // The battle speed: every animation here runs that many times as fast.
    property real pace: 1
    property QtObject presenter
    objectName: "diuqi_panel"
    anchors.fill: parent
    visible: presenter.shown

    // Takes every press: the field beneath waits for the choice.
    Rectangle {
        anchors.fill: parent
        color: Qt.rgba(0.02, 0.01, 0.01, 0.78)
        MouseArea { anchors.fill: parent }
    }
    Rectangle {
        y: 620
        width: parent.width - 80; height: 1060
        radius: 30
        color: Theme.inkWarm
        border.color: Theme.cinnabar
        border.width: 5
        x: panel.visible ? 40 : -parent.width
        Behavior on x { NumberAnimation { duration: 220 / panel.pace; easing.type: Easing.OutCubic } }

        Text {
            x: 50; y: 40
            width: parent.width - 100
            text: panel.presenter.text
            textFormat: Text.PlainText
            color: Theme.paper
            font.family: Theme.serif
            font.pixelSize: 44
            lineHeight: 1.2
        }
        Flickable {
            x: 30; y: 300
            width: parent.width - 60; height: 560
            contentWidth: cards.width
            clip: true
            Row {
                id: cards
                padding: 16
                spacing: 26
                Repeater {
                    model: panel.presenter.entries
                    delegate: Column {
                        required property QtObject item
                        required property int index
                        spacing: 24
                        CardMain { presenter: item.card }
                        SealButton {
                            objectName: item.button_name
                            anchors.horizontalCenter: parent.horizontalCenter
                            visible: item.button_shown
                            width: 230; height: 90
                            text: item.button_text
                            fill: item.chosen ? Theme.cinnabar : Theme.inkMist
                            onClicked: panel.presenter.bu_pressed_by(index)
                        }
                    }
                }
            }
        }
        SealButton {
            objectName: "diuqi_confirm"
            anchors.horizontalCenter: parent.horizontalCenter
            y: parent.height - 160
            width: 420; height: 110
            enabled: panel.presenter.confirm_enabled
            text: panel.presenter.confirm_text
            pixelSize: 48
            onClicked: panel.presenter.hide_button_pressed()
        }
    }
}
