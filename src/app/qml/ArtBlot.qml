import QtQuick
import QtQuick.Shapes

// A round bloom of wet ink around (cx, cy): solid to core, fading out to r.
ShapePath {
    id: b
    property real cx
    property real cy
    property real r: 10
    property real core: 0.2
    property color color: "#1b1512"

    strokeWidth: -1
    fillGradient: RadialGradient {
        centerX: b.cx; centerY: b.cy; focalX: b.cx; focalY: b.cy
        centerRadius: b.r
        GradientStop { position: 0; color: b.color }
        GradientStop { position: b.core; color: b.color }
        GradientStop { position: 1; color: Qt.rgba(b.color.r, b.color.g, b.color.b, 0) }
    }
    startX: cx + r; startY: cy
    PathArc { x: b.cx - b.r; y: b.cy; radiusX: b.r; radiusY: b.r }
    PathArc { x: b.cx + b.r; y: b.cy; radiusX: b.r; radiusY: b.r }
}
