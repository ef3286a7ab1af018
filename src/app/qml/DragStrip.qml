import QtQuick

// A horizontal strip of items dragged sideways one to one with the pointer (its presenter is
// a DragScroll). Items forward their presses with press/move/release in the strip's own
// coordinates, which do not move with the content; release is true for a tap.
Item {
    id: strip
    property QtObject scroll
    property alias model: items.model
    property Component delegate
    property real spacing: 20
    clip: true

    function press(item, mouse) { scroll.press(item.mapToItem(strip, mouse.x, mouse.y).x) }
    function move(item, mouse) { scroll.move(item.mapToItem(strip, mouse.x, mouse.y).x) }
    function release(item, mouse) { return scroll.release(item.mapToItem(strip, mouse.x, mouse.y).x) }

    MouseArea {
        id: background
        anchors.fill: parent
        onPressed: (mouse) => strip.press(background, mouse)
        onPositionChanged: (mouse) => strip.move(background, mouse)
        onReleased: (mouse) => strip.release(background, mouse)
    }
    Row {
        id: row
        x: -strip.scroll.offset
        height: parent.height
        spacing: strip.spacing
        onWidthChanged: strip.scroll.set_extent(width, strip.width)
        Repeater {
            id: items
            delegate: strip.delegate
        }
    }
    onWidthChanged: scroll.set_extent(row.width, width)
}
