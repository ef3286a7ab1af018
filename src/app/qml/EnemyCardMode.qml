import QtQuick

// The lower half of an opened enemy card: its figures once revealed, and its buttons in a row
// along the bottom, the fight first in cinnabar, the talismans in ink.
Item {
    id: root
    property QtObject presenter

    // Level, HP, AP, MP and initiative, each a caption over its number.
    Rectangle {
        id: figures
        objectName: "enemy_figures"
        visible: root.presenter && root.presenter.figures_visible
        width: parent.width
        height: 170
        radius: 12
        color: Theme.inkWarm
        border.color: Theme.gold
        border.width: 2
        Row {
            anchors.centerIn: parent
            Repeater {
                model: root.presenter ? root.presenter.figures : []
                delegate: Column {
                    required property var modelData
                    required property int index
                    width: (figures.width - 20) / 5
                    spacing: 4
                    Text {
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: modelData.caption
                        textFormat: Text.PlainText
                        color: Theme.paperDim
                        font.family: Theme.serif
                        font.pixelSize: 36
                    }
                    Text {
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: modelData.value
                        textFormat: Text.PlainText
                        color: index === 4 ? Theme.gold : Theme.paper
                        font.family: Theme.serif
                        font.bold: true
                        font.pixelSize: 60
                    }
                }
            }
        }
    }

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        spacing: 18
        Repeater {
            model: root.presenter ? root.presenter.buttons : []
            delegate: Rectangle {
                required property var modelData
                required property int index
                readonly property bool fight: index === 0
                objectName: modelData.name
                width: fight ? 280 : 180
                height: 120
                radius: 14
                color: area.pressed ? Theme.cinnabarDeep : (fight ? Theme.cinnabar : Theme.ink)
                border.color: fight ? Theme.paper : Theme.cinnabar
                border.width: 4
                Text {
                    anchors.centerIn: parent
                    text: modelData.text
                    textFormat: Text.PlainText
                    color: Theme.paper
                    font.family: Theme.serif
                    font.bold: true
                    font.pixelSize: 50
                    font.letterSpacing: 4
                }
                MouseArea {
                    id: area
                    anchors.fill: parent
                    onClicked: root.presenter.press(modelData.name)
                }
            }
        }
    }
}
