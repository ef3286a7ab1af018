import QtQuick
import QtQuick.Shapes

// An ellipse around (cx, cy); filled, outlined or both.
ShapePath {
    id: e
    property real cx
    property real cy
    property real rx: 5
    property real ry: rx

    strokeWidth: -1
    fillColor: "#1b1512"
    startX: cx + rx; startY: cy
    PathArc { x: e.cx - e.rx; y: e.cy; radiusX: e.rx; radiusY: e.ry }
    PathArc { x: e.cx + e.rx; y: e.cy; radiusX: e.rx; radiusY: e.ry }
}
