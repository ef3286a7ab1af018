import QtQuick

// Six buttons along the bottom edge; the one pressed last carries the cinnabar stroke.
Item {
    id: bar
    objectName: "bottom_bar"
    property QtObject presenter
    visible: presenter.shown

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0.0; color: "#1a1412" }
            GradientStop { position: 1.0; color: Theme.night }
        }
        // Clicks that miss a button stop here, not on the scene beneath.
        MouseArea { anchors.fill: parent }
    }
    Rectangle {
        width: parent.width; height: 3
        color: Theme.gold
        opacity: 0.5
    }

    Row {
        anchors.fill: parent
        anchors.leftMargin: 12
        anchors.rightMargin: 12
        Repeater {
            model: bar.presenter.captions
            delegate: Item {
                id: tab
                required property int index
                required property string modelData
                readonly property bool highlighted: index === bar.presenter.highlighted
                objectName: bar.presenter.names[index]
                width: (bar.width - 24) / 6
                height: bar.height

                BrushStroke {
                    anchors.centerIn: parent
                    anchors.horizontalCenterOffset: 8
                    width: parent.width - 6
                    height: 120
                    color: Theme.cinnabar
                    visible: opacity > 0
                    opacity: tab.highlighted ? 1 : 0
                    Behavior on opacity { NumberAnimation { duration: 180 } }
                }
                Text {
                    anchors.centerIn: parent
                    text: tab.modelData
                    color: tab.highlighted ? Theme.paper : Theme.paperDim
                    font.family: Theme.serif
                    font.bold: true
                    font.pixelSize: 58
                    font.letterSpacing: 4
                    scale: area.pressed ? 0.92 : 1
                }
                // A hairline between neighbours.
                Rectangle {
                    visible: tab.index > 0
                    anchors.verticalCenter: parent.verticalCenter
                    width: 2; height: 70
                    color: Theme.inkMist
                }
                MouseArea {
                    id: area
                    anchors.fill: parent
                    onClicked: bar.presenter.press(tab.index)
                }
            }
        }
    }
}
