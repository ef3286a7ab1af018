import QtQuick

// The mind-state legend (a MindStateLegend): a menu of the five mind-states and what each
// does, with what both sides hold of it. A selected button stands out and shows its row alone.
Item {
    id: legend
    // The battle speed: every animation here runs that many times as fast.
    property real pace: 1
    property QtObject presenter
    objectName: "legend_panel"
    anchors.fill: parent
    visible: presenter.shown

    Rectangle {
        anchors.fill: parent
        color: Qt.rgba(0.02, 0.01, 0.01, 0.86)
        MouseArea { anchors.fill: parent }
    }
    Text {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 150
        text: legend.presenter.title
        textFormat: Text.PlainText
        color: Theme.gold
        font.family: Theme.serif
        font.bold: true
        font.pixelSize: 80
        font.letterSpacing: 24
    }
    Row {
        id: menu
        anchors.horizontalCenter: parent.horizontalCenter
        y: 320
        spacing: 14
        Repeater {
            model: legend.presenter.entries
            delegate: SealButton {
                required property QtObject item
                objectName: item.key
                width: item.selected ? 250 : 176
                height: 110
                Behavior on width { NumberAnimation { duration: 160 / legend.pace } }
                fill: item.selected ? item.color : Theme.inkWarm
                border.color: item.color
                border.width: item.selected ? 6 : 4
                ink: item.selected ? Theme.ink : item.color
                pixelSize: 46
                text: item.name
                onClicked: legend.presenter.press(item.key)
            }
        }
    }
    Flickable {
        x: 60; y: 480
        width: parent.width - 120; height: 1560
        contentHeight: rows.height
        clip: true
        Column {
            id: rows
            width: parent.width
            spacing: 26
            Repeater {
                model: legend.presenter.entries
                delegate: Rectangle {
                    required property QtObject item
                    visible: item.row_shown
                    width: rows.width
                    height: body.implicitHeight + 130
                    radius: 20
                    color: Qt.rgba(0.12, 0.1, 0.08, 0.95)
                    border.color: item.color
                    border.width: item.selected ? 6 : 3
                    Text {
                        x: 34; y: 20
                        text: item.name
                        textFormat: Text.PlainText
                        color: item.color
                        font.family: Theme.serif
                        font.bold: true
                        font.pixelSize: 54
                    }
                    Text {
                        id: body
                        x: 34; y: 96
                        width: parent.width - 68
                        text: item.text
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        color: Theme.paper
                        font.family: Theme.serif
                        font.pixelSize: 38
                        lineHeight: 1.25
                    }
                }
            }
        }
    }
    SealButton {
        objectName: "legend_close"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 2120
        width: 360; height: 120
        pixelSize: 52
        text: legend.presenter.close_text
        onClicked: legend.presenter.close()
    }
}
