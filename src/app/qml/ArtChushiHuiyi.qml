import QtQuick
import QtQuick.Shapes

// 初始回忆: the first memory. A circle drawn in one breath; inside it far hills in mist, and
// in a corner no one knows a small figure waking, a red thread running from it into the ring.
ArtCanvas {
    id: art
    ground: "#e3dac6"
    wash: Qt.rgba(0.28, 0.32, 0.4, 0.45)
    washDepth: 0.9

    Shape {
        anchors.fill: parent
        ArtBlot { cx: 52; cy: 46; r: 36; core: 0.5; color: Qt.rgba(0.97, 0.95, 0.9, 0.85) }
        // Far hills inside the circle.
        ShapePath {
            strokeWidth: -1
            fillGradient: LinearGradient {
                x1: 0; y1: 40; x2: 0; y2: 66
                GradientStop { position: 0; color: Qt.rgba(0.3, 0.32, 0.38, 0.55) }
                GradientStop { position: 1; color: Qt.rgba(0.3, 0.32, 0.38, 0) }
            }
            startX: 24; startY: 64
            PathCurve { x: 34; y: 50 }
            PathCurve { x: 42; y: 55 }
            PathCurve { x: 54; y: 40 }
            PathCurve { x: 66; y: 52 }
            PathCurve { x: 80; y: 58 }
            PathLine { x: 80; y: 66 }
            PathLine { x: 24; y: 66 }
        }
        ShapePath {
            strokeWidth: -1
            fillGradient: LinearGradient {
                x1: 0; y1: 52; x2: 0; y2: 70
                GradientStop { position: 0; color: Qt.rgba(0.22, 0.22, 0.26, 0.6) }
                GradientStop { position: 1; color: Qt.rgba(0.22, 0.22, 0.26, 0) }
            }
            startX: 30; startY: 68
            PathCurve { x: 44; y: 58 }
            PathCurve { x: 58; y: 62 }
            PathCurve { x: 72; y: 54 }
            PathCurve { x: 78; y: 62 }
            PathLine { x: 78; y: 70 }
            PathLine { x: 30; y: 70 }
        }
        // A moon, or the memory of one.
        ArtEllipse { cx: 64; cy: 30; rx: 5; fillColor: Qt.rgba(0.98, 0.97, 0.92, 0.9); strokeColor: Qt.rgba(0.6, 0.6, 0.62, 0.4); strokeWidth: 0.3 }
    }
    ArtEnso { cx: 52; cy: 46; r: 31; weight: 4.2; from: 120; sweep: 330 }
    // The thread of cause and effect, from the ring down to the one who wakes.
    Shape {
        anchors.fill: parent
        ShapePath {
            strokeWidth: 0.45
            strokeColor: "#c0392b"
            fillColor: "transparent"
            capStyle: ShapePath.RoundCap
            startX: 36; startY: 72
            PathCubic { x: 20; y: 86; control1X: 34; control1Y: 80; control2X: 16; control2Y: 78 }
            PathCubic { x: 13.8; y: 91.2; control1X: 24; control1Y: 92; control2X: 16; control2Y: 94 }
        }
        // The rock and the figure on it, curled and just stirring.
        ShapePath {
            strokeWidth: -1
            fillGradient: LinearGradient {
                x1: 0; y1: 90; x2: 0; y2: 104
                GradientStop { position: 0; color: "#2a2628" }
                GradientStop { position: 1; color: Qt.rgba(0.16, 0.15, 0.16, 0) }
            }
            startX: -20; startY: 104
            PathCurve { x: -2; y: 94 }
            PathCurve { x: 14; y: 93 }
            PathCurve { x: 26; y: 97 }
            PathCurve { x: 34; y: 104 }
        }
        ShapePath {
            strokeWidth: 0.4
            strokeColor: "#1b1512"
            fillColor: "#ece6d8"
            startX: 7.6; startY: 87.8
            PathQuad { x: 3.6; y: 95; controlX: 3.4; controlY: 90 }
            PathLine { x: 15; y: 95 }
            PathQuad { x: 13.6; y: 89.6; controlX: 16.4; controlY: 90.4 }
            PathQuad { x: 9.6; y: 88; controlX: 11.4; controlY: 88.4 }
        }
        ArtStroke { x1: 9.6; y1: 89.2; x2: 13.2; y2: 90.8; w: 0.35; bend: -0.5; color: "#1b1512" }
        ArtEllipse { cx: 8.6; cy: 85.9; rx: 1.8; fillColor: "#1b1512" }
        ArtStroke { x1: 7.4; y1: 86.6; x2: 3.4; y2: 92; w: 0.7; bend: 0.8; color: "#1b1512" }
    }
    // Dust of the beginning, drifting.
    Shape {
        anchors.fill: parent
        ArtRings {
            centers: [Qt.point(20, 30), Qt.point(86, 76), Qt.point(90, 20), Qt.point(12, 60), Qt.point(76, 90), Qt.point(-10, 40), Qt.point(112, 50)]
            r: 0.5
            fillColor: Qt.rgba(0.98, 0.96, 0.9, 0.9)
        }
    }
}
