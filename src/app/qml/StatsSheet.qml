import QtQuick

// The statistics ("战绩") over the panel area: the totals, then the fights per enemy.
Item {
    id: root
    objectName: "stats_page"
    property QtObject page
    visible: page.shown

    Rectangle {
        anchors.fill: parent
        color: Theme.night
        opacity: 0.8
        MouseArea { anchors.fill: parent }
    }

    component Line: Item {
        property alias label: name.text
        property alias value: figure.text
        width: parent.width
        height: 58
        Text {
            id: name
            width: parent.width * 0.4
            height: parent.height
            verticalAlignment: Text.AlignVCenter
            textFormat: Text.PlainText
            elide: Text.ElideRight
            color: Theme.paperDim
            font.family: Theme.serif
            font.pixelSize: 40
        }
        Text {
            id: figure
            anchors.right: parent.right
            width: parent.width * 0.6
            height: parent.height
            horizontalAlignment: Text.AlignRight
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideLeft
            color: Theme.paper
            font.family: Theme.serif
            font.bold: true
            font.pixelSize: 40
        }
    }

    Rectangle {
        anchors.fill: parent
        anchors.margins: 30
        radius: 26
        color: "#191310"
        border.color: Theme.gold
        border.width: 3

        Column {
            x: 60; y: 40
            width: parent.width - 120
            spacing: 6
            Text {
                objectName: "stats_title"
                width: parent.width
                height: 100
                horizontalAlignment: Text.AlignHCenter
                text: root.page.title
                color: Theme.gold
                font.family: Theme.serif
                font.bold: true
                font.pixelSize: 66
                font.letterSpacing: 24
            }
            Repeater {
                model: root.page.rows
                delegate: Line {
                    required property var modelData
                    label: modelData.label
                    value: modelData.value
                }
            }
            Item { width: 1; height: 20 }
            Text {
                width: parent.width
                height: 70
                verticalAlignment: Text.AlignVCenter
                text: root.page.enemy_caption
                color: Theme.cinnabar
                font.family: Theme.serif
                font.bold: true
                font.pixelSize: 44
                font.letterSpacing: 8
            }
            Text {
                visible: root.page.enemy_rows.length === 0
                height: 58
                text: root.page.no_fights_text
                color: Theme.inkMist
                font.family: Theme.serif
                font.pixelSize: 40
            }
            Repeater {
                model: root.page.enemy_rows
                delegate: Line {
                    required property var modelData
                    objectName: "stats_enemy_" + modelData.name
                    label: modelData.name
                    value: modelData.value
                }
            }
        }

        InkButton {
            objectName: "stats_close"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 40
            width: 400; height: 150
            text: root.page.close_text
            onClicked: root.page.close()
        }
    }
}
