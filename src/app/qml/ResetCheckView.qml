import QtQuick

// The question before a cultivation reset, or the offer of an advertisement when the coins
// do not suffice.
Item {
    id: root
    objectName: "reset_check_panel"
    property QtObject presenter
    visible: presenter.shown

    Rectangle { anchors.fill: parent; color: Theme.night; opacity: 0.75 }
    MouseArea { anchors.fill: parent }

    Rectangle {
        anchors.centerIn: parent
        width: parent.width - 60
        height: 620
        radius: 18
        color: Theme.paper
        border.color: Theme.cinnabar
        border.width: 6

        Text {
            objectName: "reset_question"
            x: 40; y: 50
            width: parent.width - 80
            horizontalAlignment: Text.AlignHCenter
            text: root.presenter.first_view ? root.presenter.question : root.presenter.short_text
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            color: Theme.ink
            font.family: Theme.serif
            font.pixelSize: 44
            lineHeight: 1.25
        }
        Text {
            objectName: "reset_coin_line"
            x: 40; y: 300
            width: parent.width - 80
            horizontalAlignment: Text.AlignHCenter
            text: root.presenter.coin_text
            textFormat: Text.PlainText
            color: Theme.cinnabarDeep
            font.family: Theme.serif
            font.bold: true
            font.pixelSize: 42
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 50
            spacing: 60
            visible: root.presenter.first_view
            SealButton {
                objectName: "reset_confirm"
                visible: parent.visible
                text: root.presenter.confirm_text
                onClicked: root.presenter.confirm()
            }
            SealButton {
                objectName: "reset_close"
                visible: parent.visible
                text: root.presenter.close_text
                fill: Theme.inkMist
                onClicked: root.presenter.close()
            }
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 50
            spacing: 60
            visible: !root.presenter.first_view
            SealButton {
                objectName: "reset_watch"
                visible: parent.visible
                text: root.presenter.watch_text
                onClicked: root.presenter.watch()
            }
            SealButton {
                objectName: "reset_back"
                visible: parent.visible
                text: root.presenter.back_text
                fill: Theme.inkMist
                onClicked: root.presenter.back()
            }
        }
    }
}
