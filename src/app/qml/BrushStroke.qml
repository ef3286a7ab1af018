import QtQuick
import QtQuick.Shapes

// One sweep of a loaded brush: a blunt wet head, a swelling belly and a dry, fading tail.
Shape {
    id: stroke
    property color color: Theme.cinnabar
    property real w: width
    property real h: height
    antialiasing: true

    ShapePath {
        strokeWidth: -1
        fillGradient: LinearGradient {
            x1: 0; y1: 0; x2: stroke.w; y2: 0
            GradientStop { position: 0.0; color: Qt.darker(stroke.color, 1.25) }
            GradientStop { position: 0.35; color: stroke.color }
            GradientStop { position: 0.8; color: Qt.rgba(stroke.color.r, stroke.color.g, stroke.color.b, 0.85) }
            GradientStop { position: 1.0; color: Qt.rgba(stroke.color.r, stroke.color.g, stroke.color.b, 0.0) }
        }
        startX: stroke.w * 0.03; startY: stroke.h * 0.58
        PathCubic {
            x: stroke.w * 0.42; y: stroke.h * 0.14
            control1X: stroke.w * 0.0; control1Y: stroke.h * 0.1
            control2X: stroke.w * 0.2; control2Y: stroke.h * 0.12
        }
        PathCubic {
            x: stroke.w * 1.0; y: stroke.h * 0.42
            control1X: stroke.w * 0.66; control1Y: stroke.h * 0.16
            control2X: stroke.w * 0.88; control2Y: stroke.h * 0.3
        }
        PathCubic {
            x: stroke.w * 0.5; y: stroke.h * 0.86
            control1X: stroke.w * 0.86; control1Y: stroke.h * 0.6
            control2X: stroke.w * 0.7; control2Y: stroke.h * 0.8
        }
        PathCubic {
            x: stroke.w * 0.03; y: stroke.h * 0.58
            control1X: stroke.w * 0.3; control1Y: stroke.h * 0.92
            control2X: stroke.w * 0.06; control2Y: stroke.h * 0.95
        }
    }
    // Bristle streaks left by a drying brush.
    ShapePath {
        strokeWidth: stroke.h * 0.025
        strokeColor: Qt.rgba(0.05, 0.04, 0.04, 0.35)
        fillColor: "transparent"
        capStyle: ShapePath.RoundCap
        startX: stroke.w * 0.55; startY: stroke.h * 0.36
        PathQuad { x: stroke.w * 0.93; y: stroke.h * 0.47; controlX: stroke.w * 0.78; controlY: stroke.h * 0.33 }
        PathMove { x: stroke.w * 0.48; y: stroke.h * 0.62 }
        PathQuad { x: stroke.w * 0.86; y: stroke.h * 0.58; controlX: stroke.w * 0.7; controlY: stroke.h * 0.66 }
    }
}
