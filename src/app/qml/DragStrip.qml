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

    // Whether an item of the row lies wholly inside the strip. The software renderer lets a
    // picture's shapes out of every clip but their own, so there a picture cut by the strip's
    // edge would show beside the strip instead.
    readonly property bool clipsShapes: GraphicsInfo.api !== GraphicsInfo.Software
    function wholly_inside(item) {
        const left = item.x - scroll.offset
        return left >= 0 && left + item.width <= width
    }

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
