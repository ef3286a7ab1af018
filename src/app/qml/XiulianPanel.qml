import QtQuick

// The cultivation screen in the panel area: the player's figures, one row per mind-state with
// its effect and buttons, the reset confirmation over the list and the summary sheet.
Item {
    id: root
    objectName: "xiulian_panel"
    property QtObject presenter
    // The panel area's presenter and item: the list scrolls the area, measured in its frame.
    property QtObject area
    property Item frame
    width: 840
    height: list.height + 40

    // A drag that starts anywhere on the list moves it with the finger.
    MouseArea {
        objectName: "xiulian_drag"
        anchors.fill: parent
        onPressed: (mouse) => root.area.drag_press(mapToItem(root.frame, mouse.x, mouse.y).y)
        onPositionChanged: (mouse) => root.area.drag_move(mapToItem(root.frame, mouse.x, mouse.y).y)
    }

    Column {
        id: list
        width: parent.width
        spacing: 26

        // The player's figures.
        Rectangle {
            width: parent.width
            height: 470
            radius: 18
            color: Theme.inkWarm
            border.color: Theme.gold
            border.width: 2
            Text {
                objectName: "xiulian_name"
                x: 36; y: 24
                width: parent.width - 360
                text: root.presenter.name
                textFormat: Text.PlainText
                elide: Text.ElideRight
                color: Theme.paper
                font.family: Theme.serif
                font.bold: true
                font.pixelSize: 60
            }
            SealButton {
                objectName: "summary_button"
                x: parent.width - width - 30; y: 24
                width: 220; height: 88
                text: root.presenter.summary_text
                fill: Theme.cinnabarDeep
                onClicked: root.presenter.open_summary()
            }
            Text {
                objectName: "xiulian_exp"
                x: 36; y: 132
                text: root.presenter.exp_text
                textFormat: Text.PlainText
                color: Theme.paperDim
                font.family: Theme.serif
                font.pixelSize: 38
            }
            InkBar {
                x: 36; y: 190
                width: parent.width - 72
                value: root.presenter.exp_value
                to: root.presenter.exp_max
                fill: Theme.gold
            }
            Text {
                objectName: "xiulian_hp"
                x: 36; y: 236
                text: "HP  " + root.presenter.hp_text
                textFormat: Text.PlainText
                color: Theme.paperDim
                font.family: Theme.serif
                font.pixelSize: 38
            }
            InkBar {
                x: 36; y: 294
                width: parent.width - 72
                value: root.presenter.hp_value
                to: root.presenter.hp_max
            }
            Text {
                objectName: "xiulian_apmp"
                x: 36; y: 350
                text: "AP  " + root.presenter.ap_text + "      MP  " + root.presenter.mp_text
                textFormat: Text.PlainText
                color: Theme.paper
                font.family: Theme.serif
                font.pixelSize: 42
            }
            Text {
                objectName: "xiulian_points"
                x: parent.width - width - 36; y: 350
                text: root.presenter.points_text
                textFormat: Text.PlainText
                color: Theme.gold
                font.family: Theme.serif
                font.bold: true
                font.pixelSize: 42
            }
        }

        Repeater {
            model: root.presenter.rows
            delegate: Rectangle {
                id: row
                required property QtObject item
                required property int index
                objectName: "xiulian_row_" + index
                width: list.width
                height: 330
                radius: 18
                color: "#1a1411"
                border.color: Qt.rgba(0.72, 0.58, 0.38, 0.35)
                border.width: 2

                BrushStroke {
                    x: 18; y: 20
                    width: 220; height: 84
                    color: Theme.cinnabar
                    opacity: 0.85
                }
                Text {
                    x: 44; y: 26
                    height: 72
                    verticalAlignment: Text.AlignVCenter
                    text: row.item.name
                    textFormat: Text.PlainText
                    color: Theme.paper
                    font.family: Theme.serif
                    font.bold: true
                    font.pixelSize: 52
                    font.letterSpacing: 8
                }
                // The effect held now.
                Rectangle {
                    x: 270; y: 20
                    width: parent.width - 290; height: 120
                    radius: 10
                    color: Theme.paper
                    Text {
                        objectName: "effect_" + row.index
                        anchors.fill: parent
                        anchors.margins: 14
                        verticalAlignment: Text.AlignVCenter
                        text: row.item.effect
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        fontSizeMode: Text.Fit
                        minimumPixelSize: 22
                        color: Theme.ink
                        font.family: Theme.serif
                        font.pixelSize: 34
                    }
                }
                Text {
                    objectName: "level_line_" + row.index
                    x: 30; y: 160
                    width: parent.width - 320; height: 150
                    verticalAlignment: Text.AlignVCenter
                    text: row.item.level_line
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    fontSizeMode: Text.Fit
                    minimumPixelSize: 22
                    color: Theme.paperDim
                    font.family: Theme.serif
                    font.pixelSize: 34
                    lineHeight: 1.15
                }
                SealButton {
                    objectName: row.item.add_name
                    x: parent.width - 270; y: 170
                    width: 120; height: 120
                    text: "+"
                    pixelSize: 70
                    enabled: row.item.add_enabled
                    onClicked: root.presenter.add(row.index)
                }
                SealButton {
                    objectName: row.item.reset_name
                    x: parent.width - 136; y: 170
                    width: 116; height: 120
                    text: "重置"
                    pixelSize: 36
                    fill: Theme.cinnabarDeep
                    enabled: row.item.reset_enabled
                    onClicked: root.presenter.reset(row.index)
                }
            }
        }

        SealButton {
            objectName: "reset_all_point"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 420; height: 110
            text: root.presenter.reset_all_text
            fill: Theme.cinnabarDeep
            onClicked: root.presenter.reset_all_point()
        }
    }

    // The reset confirmation and the summary stay in the visible part of the area.
    Item {
        id: overlay
        x: 0
        y: root.area.scroll_y
        width: root.width
        height: root.frame ? root.frame.height - 310 : 1640
        z: 10

        ResetCheckView {
            anchors.fill: parent
            presenter: root.presenter.check_panel
        }

        Item {
            objectName: "summary_panel"
            anchors.fill: parent
            visible: root.presenter.summary_shown
            Rectangle { anchors.fill: parent; color: Theme.night; opacity: 0.75 }
            MouseArea { anchors.fill: parent }
            Rectangle {
                anchors.centerIn: parent
                width: parent.width - 40
                height: summaryColumn.height + 200
                radius: 18
                color: Theme.paper
                border.color: Theme.cinnabar
                border.width: 6
                Column {
                    id: summaryColumn
                    x: 40; y: 40
                    width: parent.width - 80
                    spacing: 20
                    Repeater {
                        model: root.presenter.summary_lines
                        delegate: Text {
                            required property string modelData
                            required property int index
                            objectName: "summary_line_" + index
                            width: summaryColumn.width
                            text: root.presenter.summary_names[index] + "  " + modelData
                            textFormat: Text.PlainText
                            wrapMode: Text.Wrap
                            color: Theme.ink
                            font.family: Theme.serif
                            font.pixelSize: 36
                        }
                    }
                }
                SealButton {
                    objectName: "summary_close"
                    anchors.horizontalCenter: parent.horizontalCenter
                    anchors.bottom: parent.bottom
                    anchors.bottomMargin: 30
                    width: 260; height: 100
                    text: "关闭"
                    onClicked: root.presenter.close_summary()
                }
            }
        }
    }
}
