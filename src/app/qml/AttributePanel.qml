import QtQuick

// The player's name, faction and gold on a strip of dark silk across the top.
Item {
    id: panel
    objectName: "attr_panel"
    property QtObject presenter
    visible: presenter.panel_visible

    Rectangle {
        anchors.fill: parent
        anchors.margins: 24
        anchors.bottomMargin: 14
        radius: 18
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0.0; color: Theme.inkWarm }
            GradientStop { position: 0.55; color: "#18120f" }
            GradientStop { position: 1.0; color: Theme.inkWarm }
        }
        border.color: Qt.rgba(0.72, 0.58, 0.38, 0.45)
        border.width: 2

        // A cinnabar rule down the left edge, like the margin of a scroll.
        Rectangle {
            x: 22; width: 10; radius: 5
            anchors.verticalCenter: parent.verticalCenter
            height: parent.height - 44
            color: Theme.cinnabar
        }

        Row {
            anchors.left: parent.left
            anchors.leftMargin: 64
            anchors.verticalCenter: parent.verticalCenter
            spacing: 28
            // Six of the widest characters (the longest name the entry takes) fit, and leave
            // room for the longest force and a four-figure gold count.
            Text {
                objectName: "attr_name"
                visible: panel.presenter.name_visible
                anchors.verticalCenter: parent.verticalCenter
                text: panel.presenter.name_text
                textFormat: Text.PlainText
                elide: Text.ElideRight
                width: Math.min(implicitWidth, 380)
                color: Theme.paper
                font.family: Theme.serif
                font.bold: true
                font.pixelSize: 52
                font.letterSpacing: 4
            }
            Rectangle {
                objectName: "attr_force"
                visible: panel.presenter.force_visible
                anchors.verticalCenter: parent.verticalCenter
                width: forceText.implicitWidth + 44
                height: 76
                radius: 10
                color: "transparent"
                border.color: Theme.cinnabar
                border.width: 4
                property alias text: forceText.text
                Text {
                    id: forceText
                    anchors.centerIn: parent
                    text: panel.presenter.force_text
                    textFormat: Text.PlainText
                    color: Theme.cinnabar
                    font.family: Theme.serif
                    font.bold: true
                    font.pixelSize: 46
                    font.letterSpacing: 4
                }
            }
        }

        Row {
            objectName: "attr_gold"
            visible: panel.presenter.gold_visible
            property string text: panel.presenter.gold_text
            anchors.right: parent.right
            anchors.rightMargin: 44
            anchors.verticalCenter: parent.verticalCenter
            spacing: 18
            // A coin: a gold ring with its square hole.
            Rectangle {
                anchors.verticalCenter: parent.verticalCenter
                width: 58; height: 58; radius: 29
                color: Theme.gold
                Rectangle {
                    anchors.centerIn: parent
                    width: 20; height: 20
                    color: Theme.inkWarm
                }
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: panel.presenter.gold_caption
                color: Theme.paperDim
                font.family: Theme.serif
                font.pixelSize: 38
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: panel.presenter.gold_text
                color: Theme.gold
                font.family: Theme.serif
                font.bold: true
                font.pixelSize: 58
            }
        }
    }
}
