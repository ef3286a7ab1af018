import QtQuick

// A side's held spirit cards (a HoldCardBc): a small tile per card, and the card itself over
// the tile while it acts or while the tile is held down. `popupBelow` shows it under the
// tile, for the enemy's row along the top.
Item {
    id: row
    // The battle speed: every animation here runs that many times as fast.
    property real pace: 1
    property QtObject presenter
    property bool popupBelow: false
    anchors.fill: parent

    Repeater {
        model: row.presenter.tiles
        delegate: Item {
            id: slot
            required property QtObject item
            required property int index
            x: item.x - width / 2
            y: item.y - height / 2
            width: row.presenter.tile_width
            height: row.presenter.tile_height
            z: item.popup_shown ? 10 : 0
            Behavior on x { NumberAnimation { duration: 160 / row.pace; easing.type: Easing.OutQuad } }

            Rectangle {
                objectName: slot.item.name
                anchors.fill: parent
                visible: slot.item.tile_visible
                radius: 12
                gradient: Gradient {
                    GradientStop { position: 0.0; color: slot.item.face_up ? "#efe4cd" : Theme.cinnabarDeep }
                    GradientStop { position: 1.0; color: slot.item.face_up ? "#cdbb98" : "#3a0e0a" }
                }
                border.color: slot.item.acting ? Theme.cinnabar : Theme.gold
                border.width: slot.item.acting ? 6 : 3
                Text {
                    anchors.fill: parent
                    anchors.margins: 10
                    visible: slot.item.face_up
                    text: slot.item.tile_text
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    fontSizeMode: Text.Fit
                    minimumPixelSize: 18
                    color: Theme.ink
                    font.family: Theme.serif
                    font.bold: true
                    font.pixelSize: 38
                }
                Seal {
                    anchors.centerIn: parent
                    visible: !slot.item.face_up
                    size: 60
                    text: row.presenter.tile_back_text
                    color: Theme.ink
                }
                MouseArea {
                    anchors.fill: parent
                    enabled: slot.item.pressable
                    onPressed: row.presenter.press(slot.index)
                    onReleased: row.presenter.release(slot.index)
                    onCanceled: row.presenter.release(slot.index)
                }
            }
            CardMain {
                visible: slot.item.popup_shown
                presenter: slot.item.card
                // Over its tile, but never past the screen's left edge.
                x: Math.max(24 - slot.x, (slot.width - width) / 2)
                y: row.popupBelow ? parent.height + 24 : -height - 24
                opacity: visible ? 1 : 0
                Behavior on opacity { NumberAnimation { duration: 140 / row.pace } }
                Seal {
                    visible: slot.item.acting
                    x: parent.width - size * 0.8; y: -size * 0.3
                    size: 96
                    rotation: 12
                    text: row.presenter.acting_text
                }
            }
        }
    }
}
