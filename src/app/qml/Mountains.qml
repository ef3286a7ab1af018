import QtQuick
import QtQuick.Shapes

// Three ridges in receding ink, with mist lying between them.
Item {
    id: range
    property real w: width
    property real h: height
    // How strongly the ink shows: each ridge is laid at this opacity, so a far ridge shows
    // through a nearer one (an opacity on the whole range would hide it, with the layer below).
    property real strength: 1

    // A GPU draws the whole window every frame: the range is drawn once into a texture of the
    // very pixels it covers, where three gradient fills and the mist laid over one another
    // would cost every frame. The software renderer redraws only what changed.
    layer.enabled: GraphicsInfo.api !== GraphicsInfo.Software
    layer.smooth: true
    layer.textureSize: {
        // The canvas is scaled to fit the window, and the texture's pixels are the window's.
        const fit = Math.min(Window.width / 1080, Window.height / 2340) * Screen.devicePixelRatio
        return Qt.size(Math.ceil(width * fit), Math.ceil(height * fit))
    }

    Shape {
        anchors.fill: parent
        opacity: range.strength
        antialiasing: true
        ShapePath {
            strokeWidth: -1
            fillGradient: LinearGradient {
                x1: 0; y1: range.h * 0.05; x2: 0; y2: range.h * 0.6
                GradientStop { position: 0; color: Theme.ridgeFar }
                GradientStop { position: 1; color: Theme.ridgeMid }
            }
            startX: 0; startY: range.h * 0.42
            PathCurve { x: range.w * 0.16; y: range.h * 0.2 }
            PathCurve { x: range.w * 0.3; y: range.h * 0.33 }
            PathCurve { x: range.w * 0.52; y: range.h * 0.06 }
            PathCurve { x: range.w * 0.7; y: range.h * 0.3 }
            PathCurve { x: range.w * 0.86; y: range.h * 0.18 }
            PathCurve { x: range.w; y: range.h * 0.34 }
            PathLine { x: range.w; y: range.h }
            PathLine { x: 0; y: range.h }
        }
    }
    Rectangle {
        opacity: range.strength
        y: range.h * 0.34; width: range.w; height: range.h * 0.2
        gradient: Gradient {
            GradientStop { position: 0; color: "transparent" }
            GradientStop { position: 0.5; color: Qt.rgba(0.55, 0.5, 0.46, 0.16) }
            GradientStop { position: 1; color: "transparent" }
        }
    }
    Shape {
        anchors.fill: parent
        opacity: range.strength
        antialiasing: true
        ShapePath {
            strokeWidth: -1
            fillGradient: LinearGradient {
                x1: 0; y1: range.h * 0.35; x2: 0; y2: range.h * 0.85
                GradientStop { position: 0; color: Theme.ridgeMid }
                GradientStop { position: 1; color: Theme.ink }
            }
            startX: 0; startY: range.h * 0.55
            PathCurve { x: range.w * 0.22; y: range.h * 0.4 }
            PathCurve { x: range.w * 0.4; y: range.h * 0.52 }
            PathCurve { x: range.w * 0.62; y: range.h * 0.36 }
            PathCurve { x: range.w * 0.82; y: range.h * 0.5 }
            PathCurve { x: range.w; y: range.h * 0.44 }
            PathLine { x: range.w; y: range.h }
            PathLine { x: 0; y: range.h }
        }
    }
    Shape {
        anchors.fill: parent
        opacity: range.strength
        antialiasing: true
        ShapePath {
            strokeWidth: -1
            fillColor: Theme.ridgeNear
            startX: 0; startY: range.h * 0.7
            PathCurve { x: range.w * 0.18; y: range.h * 0.62 }
            PathCurve { x: range.w * 0.45; y: range.h * 0.74 }
            PathCurve { x: range.w * 0.72; y: range.h * 0.6 }
            PathCurve { x: range.w; y: range.h * 0.68 }
            PathLine { x: range.w; y: range.h }
            PathLine { x: 0; y: range.h }
        }
    }
}
