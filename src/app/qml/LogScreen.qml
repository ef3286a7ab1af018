import QtQuick

// The game log: two rows of filters over the entries, newest first. Dragging the list moves
// it with the finger.
Item {
    id: screen
    objectName: "log_screen"
    property QtObject presenter
    readonly property QtObject entries: presenter.entries
    visible: presenter.shown

    Rectangle {
        anchors.fill: parent
        color: Theme.ink
        MouseArea { anchors.fill: parent }
    }
    Mountains {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: 420
        strength: 0.25
    }

    BrushStroke {
        x: 40; y: 60
        width: 520; height: 150
        color: Theme.cinnabar
    }
    Text {
        x: 96; y: 66
        height: 130
        verticalAlignment: Text.AlignVCenter
        text: screen.presenter.title
        color: Theme.paper
        font.family: Theme.serif
        font.bold: true
        font.pixelSize: 80
        font.letterSpacing: 16
    }
    Rectangle {
        objectName: "log_close"
        x: parent.width - 250; y: 78
        width: 200; height: 110
        radius: 55
        color: closeArea.pressed ? Theme.cinnabarDeep : "transparent"
        border.color: Theme.paperDim
        border.width: 3
        Text {
            anchors.centerIn: parent
            text: screen.presenter.close_text
            color: Theme.paper
            font.family: Theme.serif
            font.bold: true
            font.pixelSize: 50
            font.letterSpacing: 6
        }
        MouseArea {
            id: closeArea
            anchors.fill: parent
            onClicked: screen.presenter.hide()
        }
    }

    // One row of filter buttons, each filling its share of the row.
    component FilterRow: Row {
        id: row
        property var buttons: []
        property string prefix
        signal pressed(string name)
        height: 116
        spacing: 12
        Repeater {
            model: row.buttons
            delegate: Rectangle {
                id: button
                required property var modelData
                objectName: row.prefix + modelData.name
                width: (row.width - row.spacing * (row.buttons.length - 1)) / row.buttons.length
                height: row.height
                radius: 16
                color: modelData.active ? Theme.cinnabar : Theme.inkWarm
                border.color: modelData.active ? Theme.cinnabar : Theme.inkMist
                border.width: 3
                Text {
                    anchors.centerIn: parent
                    text: button.modelData.name
                    color: button.modelData.active ? Theme.paper : Theme.paperDim
                    font.family: Theme.serif
                    font.bold: true
                    font.pixelSize: 50
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: row.pressed(button.modelData.name)
                }
            }
        }
    }

    FilterRow {
        id: tierRow
        x: 40; y: 250
        width: parent.width - 80
        prefix: "tier_"
        buttons: screen.presenter.tier_buttons
        onPressed: (name) => screen.presenter.press_tier(name)
    }
    FilterRow {
        id: typeRow
        x: 40; y: 382
        width: parent.width - 80
        prefix: "type_"
        buttons: screen.presenter.type_buttons
        onPressed: (name) => screen.presenter.press_type(name)
    }

    // The finger's path, in the list's frame, which stays put as the content moves. The list
    // lies within it, so a press on a row's own button is the button's.
    MouseArea {
        objectName: "log_drag"
        x: 40; y: 530
        width: parent.width - 80
        height: parent.height - 560
        onPressed: (mouse) => screen.presenter.drag_press(mouse.y)
        onPositionChanged: (mouse) => screen.presenter.drag_move(mouse.y)
        onReleased: screen.presenter.drag_release()
        onCanceled: screen.presenter.drag_release()

        ListView {
            id: list
            objectName: "log_list"
            anchors.fill: parent
            clip: true
            interactive: false
            // Rows are made only when shown, and at once: a row still being made in the
            // background when a filter replaces the entries would be cancelled past their end.
            cacheBuffer: 0
            model: screen.entries
            contentY: screen.presenter.scroll_y
            onHeightChanged: screen.presenter.set_viewport_height(height)
            Component.onCompleted: screen.presenter.set_viewport_height(height)
            delegate: Item {
                id: entry
                objectName: "log_entry"
                required property int index
                required property string log_type
                required property string log_main
                required property string log_tier
                required property string tier_color
                required property string tier_ink
                required property string stamps
                required property bool replayable
                width: list.width
                height: screen.presenter.entry_height

                Rectangle {
                    anchors.fill: parent
                    anchors.bottomMargin: 18
                    radius: 18
                    color: "#17120f"
                    border.color: Qt.rgba(0.72, 0.58, 0.38, 0.25)
                    border.width: 2

                    Rectangle {
                        objectName: "log_tier_badge"
                        x: 24; y: 24
                        width: 118; height: 70
                        radius: 12
                        color: entry.tier_color
                        Text {
                            anchors.centerIn: parent
                            text: entry.log_tier
                            textFormat: Text.PlainText
                            color: entry.tier_ink
                            font.family: Theme.serif
                            font.bold: true
                            font.pixelSize: 42
                        }
                    }
                    Text {
                        x: 24
                        y: 106
                        width: 118
                        horizontalAlignment: Text.AlignHCenter
                        text: entry.log_type
                        textFormat: Text.PlainText
                        color: Theme.cinnabar
                        font.family: Theme.serif
                        font.bold: true
                        font.pixelSize: 40
                    }
                    Text {
                        x: 172; y: 14
                        width: parent.width - (entry.replayable ? 400 : 200)
                        height: 140
                        verticalAlignment: Text.AlignVCenter
                        text: entry.log_main
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        maximumLineCount: 2
                        elide: Text.ElideRight
                        color: Theme.paper
                        font.family: Theme.serif
                        font.bold: true
                        font.pixelSize: 42
                        lineHeight: 0.95
                    }
                    SealButton {
                        objectName: "replay_button"
                        visible: entry.replayable
                        x: parent.width - 210; y: 40
                        width: 180; height: 96
                        pixelSize: 46
                        text: screen.presenter.replay_text
                        onClicked: screen.presenter.replay(entry.index)
                    }
                    Text {
                        x: 172; y: 160
                        width: parent.width - 200
                        text: entry.stamps
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        color: Theme.paperDim
                        font.family: Theme.serif
                        font.pixelSize: 30
                    }
                }
            }
        }
    }

    Text {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 900
        visible: screen.entries.count === 0
        text: screen.presenter.empty_hint
        color: Theme.paperDim
        font.family: Theme.serif
        font.pixelSize: 52
        font.letterSpacing: 8
    }
}
