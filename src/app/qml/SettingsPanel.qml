import QtQuick

// "问道": the daily chest and store-page visit, each a pressable card, then the three settings.
Column {
    id: panel
    objectName: "settings_panel"
    property QtObject presenter
    // Every panel of the area is given the area and its item; this one does not scroll by drag.
    property QtObject area
    property Item frame
    width: parent ? parent.width : 840
    spacing: 36

    Text {
        objectName: "settings_date_line"
        width: parent.width
        text: panel.presenter.date_line
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        color: Theme.paperDim
        font.family: Theme.serif
        font.pixelSize: 38
    }

    Repeater {
        model: [
            { name: "chest_button", text: panel.presenter.chest_text, on: panel.presenter.chest_enabled, chest: true },
            { name: "visit_button", text: panel.presenter.visit_text, on: panel.presenter.visit_enabled, chest: false }
        ]
        delegate: Rectangle {
            required property var modelData
            objectName: modelData.name
            enabled: modelData.on
            width: panel.width
            height: rewardText.implicitHeight + 70
            radius: 22
            color: press.pressed ? Theme.cinnabarDeep : Theme.inkWarm
            opacity: enabled ? 1 : 0.45
            border.color: enabled ? Theme.cinnabar : Theme.inkMist
            border.width: 3
            Text {
                id: rewardText
                x: 40; y: 35
                width: parent.width - 80
                text: parent.modelData.text
                textFormat: Text.StyledText
                wrapMode: Text.Wrap
                lineHeight: 1.15
                color: Theme.paper
                font.family: Theme.serif
                font.pixelSize: 44
            }
            MouseArea {
                id: press
                anchors.fill: parent
                onClicked: parent.modelData.chest ? panel.presenter.open_chest() : panel.presenter.visit()
            }
        }
    }

    Rectangle {
        width: panel.width; height: 3
        color: Theme.gold
        opacity: 0.4
    }

    Repeater {
        model: panel.presenter.settings
        delegate: Item {
            required property var modelData
            required property int index
            width: panel.width
            height: Math.max(lines.implicitHeight, 130)
            Column {
                id: lines
                width: parent.width - 250
                anchors.verticalCenter: parent.verticalCenter
                spacing: 10
                Text {
                    width: parent.width
                    text: modelData.first
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    color: Theme.paper
                    font.family: Theme.serif
                    font.pixelSize: 40
                }
                Text {
                    width: parent.width
                    text: modelData.second
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    color: Theme.gold
                    font.family: Theme.serif
                    font.bold: true
                    font.pixelSize: 40
                }
            }
            Rectangle {
                objectName: modelData.name
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                width: 210; height: 110
                radius: 55
                color: flip.pressed ? Theme.cinnabarDeep : Theme.cinnabar
                Text {
                    anchors.centerIn: parent
                    text: modelData.caption
                    textFormat: Text.PlainText
                    color: Theme.paper
                    font.family: Theme.serif
                    font.bold: true
                    font.pixelSize: 48
                    font.letterSpacing: 8
                }
                MouseArea {
                    id: flip
                    anchors.fill: parent
                    onClicked: panel.presenter.flip_setting(index)
                }
            }
        }
    }
}
