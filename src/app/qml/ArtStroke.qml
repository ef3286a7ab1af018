import QtQuick
import QtQuick.Shapes

// One brush stroke from (x1, y1) to (x2, y2): pointed at both ends, swelling to w in the
// middle; bend bows it to the left of its direction (negative: to the right).
ShapePath {
    id: s
    property real x1
    property real y1
    property real x2
    property real y2
    property real w: 1
    property real bend: 0
    property color color: "#1b1512"
    readonly property real len: Math.max(0.001, Math.hypot(x2 - x1, y2 - y1))
    readonly property real nx: (y1 - y2) / len
    readonly property real ny: (x2 - x1) / len
    readonly property real mx: (x1 + x2) / 2 + nx * bend * 2
    readonly property real my: (y1 + y2) / 2 + ny * bend * 2

    strokeWidth: -1
    fillColor: color
    startX: x1; startY: y1
    PathQuad { x: s.x2; y: s.y2; controlX: s.mx + s.nx * s.w; controlY: s.my + s.ny * s.w }
    PathQuad { x: s.x1; y: s.y1; controlX: s.mx - s.nx * s.w; controlY: s.my - s.ny * s.w }
}
