import QtQuick
import QtQuick.Shapes

// The sheet every picture is painted on. The subject is drawn in a 100 x 100 square scaled to
// fit the shorter side; what lies outside it (to about -30 and 130) shows on wider or taller
// cards, so one drawing serves every card shape.
Item {
    id: canvas
    default property alias content: stage.data
    property color ground: "#e4d6b8"
    // A wash laid from the top down, for skies and hells.
    property color wash: "transparent"
    property real washDepth: 0.7
    property string seal: "五心"
    // Portraits come closer: zoom enlarges the drawing about the point focusY of its square.
    property real zoom: 1
    property real focusY: 50
    clip: true
    // A GPU draws the whole window every frame: the picture is drawn once into a texture, where
    // hundreds of shapes and gradients would cost every frame. The software renderer redraws
    // only what changed, and draws the picture itself.
    layer.enabled: GraphicsInfo.api !== GraphicsInfo.Software
    layer.smooth: true

    Rectangle {
        anchors.fill: parent
        color: canvas.ground
    }
    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0; color: canvas.wash }
            GradientStop { position: canvas.washDepth; color: Qt.rgba(canvas.wash.r, canvas.wash.g, canvas.wash.b, 0) }
        }
    }
    Item {
        id: stage
        width: 100
        height: 100
        transformOrigin: Item.TopLeft
        scale: Math.min(canvas.width, canvas.height) / 100 * canvas.zoom
        x: canvas.width / 2 - 50 * scale
        y: canvas.height / 2 - canvas.focusY * scale
    }
    // Old paper darkens towards its edges.
    Shape {
        anchors.fill: parent
        ShapePath {
            strokeWidth: -1
            fillGradient: RadialGradient {
                centerX: canvas.width / 2; centerY: canvas.height / 2
                focalX: centerX; focalY: centerY
                centerRadius: Math.max(canvas.width, canvas.height) * 0.72
                GradientStop { position: 0.55; color: "transparent" }
                GradientStop { position: 1; color: Qt.rgba(0.22, 0.15, 0.09, 0.5) }
            }
            startX: 0; startY: 0
            PathLine { x: canvas.width; y: 0 }
            PathLine { x: canvas.width; y: canvas.height }
            PathLine { x: 0; y: canvas.height }
        }
    }
    Rectangle {
        anchors.fill: parent
        color: "transparent"
        border.color: Qt.rgba(0.1, 0.07, 0.05, 0.55)
        border.width: Math.max(1, Math.min(canvas.width, canvas.height) * 0.008)
    }
    Seal {
        visible: canvas.seal.length > 0
        text: canvas.seal
        size: Math.min(canvas.width, canvas.height) * 0.1
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: size * 0.45
        opacity: 0.9
    }
}
