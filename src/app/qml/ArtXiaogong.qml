import QtQuick
import QtQuick.Shapes

// 小工: a thin labourer under his carrying pole, sweat-band knotted on his brow, eyes down.
ArtCanvas {
    id: art
    ground: "#ddd0b4"
    wash: Qt.rgba(0.32, 0.3, 0.27, 0.35)
    zoom: 1.3
    focusY: 54
    readonly property color ink: "#1b1512"
    readonly property color skin: "#e9d6b6"

    Shape {
        anchors.fill: parent
        ArtBlot { cx: 52; cy: 44; r: 40; core: 0.3; color: Qt.rgba(0.96, 0.92, 0.82, 0.7) }
        // The pole behind the head, resting on his shoulder, the load's rope hanging off it.
        ArtStroke { x1: 40; y1: 80; x2: 132; y2: 26; w: 4; bend: -0.6; color: "#6f5436" }
        ShapePath {
            strokeWidth: 0.6
            strokeColor: "#3a2c1f"
            fillColor: "transparent"
            startX: 112; startY: 38
            PathQuad { x: 114; y: 80; controlX: 110; controlY: 60 }
            PathMove { x: 112; y: 38 }
            PathQuad { x: 124; y: 78; controlX: 122; controlY: 56 }
        }
    }
    // Jacket.
    Shape {
        anchors.fill: parent
        ShapePath {
            strokeWidth: -1
            fillGradient: LinearGradient {
                x1: 0; y1: 60; x2: 0; y2: 118
                GradientStop { position: 0; color: "#5d6167" }
                GradientStop { position: 1; color: "#2d2f33" }
            }
            startX: 12; startY: 120
            PathCubic { x: 43; y: 60; control1X: 14; control1Y: 80; control2X: 24; control2Y: 64 }
            PathLine { x: 57; y: 60 }
            PathCubic { x: 88; y: 120; control1X: 76; control1Y: 64; control2X: 86; control2Y: 80 }
        }
        ShapePath {
            strokeWidth: -1
            fillColor: art.skin
            startX: 43; startY: 54
            PathLine { x: 57; y: 54 }
            PathLine { x: 58; y: 62 }
            PathLine { x: 50; y: 80 }
            PathLine { x: 42; y: 62 }
        }
        ArtStroke { x1: 43; y1: 60; x2: 50; y2: 82; w: 1.4; bend: 0.5; color: art.ink }
        ArtStroke { x1: 57; y1: 60; x2: 50; y2: 82; w: 1.4; bend: -0.5; color: art.ink }
        ArtStroke { x1: 12; y1: 118; x2: 38; y2: 62; w: 2.2; bend: -3; color: art.ink }
        ArtStroke { x1: 88; y1: 118; x2: 62; y2: 62; w: 2.2; bend: 3; color: art.ink }
        ArtStroke { x1: 28; y1: 96; x2: 34; y2: 80; w: 0.8; bend: 1; color: Qt.rgba(0.1, 0.08, 0.07, 0.6) }
        ArtStroke { x1: 70; y1: 98; x2: 66; y2: 82; w: 0.8; bend: -1; color: Qt.rgba(0.1, 0.08, 0.07, 0.6) }
        // A patch on the shoulder.
        ShapePath {
            strokeWidth: 0.4
            strokeColor: art.ink
            fillColor: "#8a8172"
            startX: 24; startY: 72
            PathLine { x: 33; y: 69 }
            PathLine { x: 35; y: 77 }
            PathLine { x: 26; y: 80 }
        }
        // Dry-brush folds.
        ArtStroke { x1: 20; y1: 110; x2: 30; y2: 84; w: 1.4; bend: 1.5; color: Qt.rgba(0.6, 0.62, 0.64, 0.25) }
        ArtStroke { x1: 80; y1: 112; x2: 74; y2: 86; w: 1.2; bend: -1.5; color: Qt.rgba(0.6, 0.62, 0.64, 0.25) }
        ArtStroke { x1: 40; y1: 116; x2: 44; y2: 92; w: 0.9; bend: 0.8; color: Qt.rgba(0.6, 0.62, 0.64, 0.2) }
        // Rope wound where the pole bears on him.
        ArtStroke { x1: 64; y1: 66; x2: 66.5; y2: 70.5; w: 0.9; color: "#2a2016" }
        ArtStroke { x1: 67; y1: 64.3; x2: 69.5; y2: 68.8; w: 0.9; color: "#2a2016" }
    }
    // Head.
    Shape {
        anchors.fill: parent
        ArtEllipse { cx: 38.8; cy: 43; rx: 2.2; ry: 3.4; fillColor: art.skin; strokeColor: art.ink; strokeWidth: 0.5 }
        ArtEllipse { cx: 61.2; cy: 43; rx: 2.2; ry: 3.4; fillColor: art.skin; strokeColor: art.ink; strokeWidth: 0.5 }
        ShapePath {
            strokeWidth: 0.45
            strokeColor: art.ink
            fillColor: art.skin
            startX: 39.5; startY: 36
            PathCubic { x: 50; y: 58; control1X: 39; control1Y: 50; control2X: 43; control2Y: 58 }
            PathCubic { x: 60.5; y: 36; control1X: 57; control1Y: 58; control2X: 61; control2Y: 50 }
            PathCubic { x: 39.5; y: 36; control1X: 60; control1Y: 20; control2X: 40; control2Y: 20 }
        }
        ArtStroke { x1: 39.6; y1: 40; x2: 49; y2: 58; w: 1; bend: 2.6; color: art.ink }
        ArtStroke { x1: 60.4; y1: 40; x2: 51; y2: 58; w: 1; bend: -2.6; color: art.ink }
        // Cropped hair and the sweat-band with its knot.
        ShapePath {
            strokeWidth: -1
            fillColor: art.ink
            startX: 39.3; startY: 34
            PathCubic { x: 60.7; y: 34; control1X: 40; control1Y: 20; control2X: 60; control2Y: 20 }
            PathLine { x: 60.5; y: 31 }
            PathLine { x: 39.5; y: 31 }
        }
        ShapePath {
            strokeWidth: -1
            fillColor: "#efe7d6"
            startX: 39; startY: 31
            PathQuad { x: 61; y: 31; controlX: 50; controlY: 28.5 }
            PathLine { x: 61; y: 35 }
            PathQuad { x: 39; y: 35; controlX: 50; controlY: 32.5 }
        }
        ArtStroke { x1: 39; y1: 35; x2: 61; y2: 35; w: 0.4; bend: -1.2; color: Qt.rgba(0.1, 0.08, 0.07, 0.7) }
        ArtStroke { x1: 61; y1: 32; x2: 67; y2: 29; w: 1.6; bend: 0.6; color: "#efe7d6" }
        ArtStroke { x1: 61; y1: 33; x2: 66; y2: 37.5; w: 1.4; bend: -0.6; color: "#efe7d6" }
        // Worried brows, eyes cast down, a mouth that would rather not speak.
        ArtStroke { x1: 42.5; y1: 40; x2: 47.5; y2: 38.2; w: 0.9; bend: 0.3; color: art.ink }
        ArtStroke { x1: 52.5; y1: 38.2; x2: 57.5; y2: 40; w: 0.9; bend: 0.3; color: art.ink }
        ArtStroke { x1: 43.5; y1: 43.2; x2: 47.5; y2: 43.2; w: 0.7; bend: -0.6; color: art.ink }
        ArtStroke { x1: 52.5; y1: 43.2; x2: 56.5; y2: 43.2; w: 0.7; bend: -0.6; color: art.ink }
        ArtStroke { x1: 50.3; y1: 44; x2: 49.2; y2: 49.5; w: 0.6; bend: -0.4; color: Qt.rgba(0.1, 0.08, 0.07, 0.7) }
        ArtStroke { x1: 47; y1: 53.2; x2: 53; y2: 53.2; w: 0.6; bend: -0.6; color: art.ink }
        // Hollow cheeks and stubble.
        ArtStroke { x1: 42.5; y1: 46; x2: 44.5; y2: 52; w: 0.5; bend: 0.5; color: Qt.rgba(0.4, 0.3, 0.22, 0.5) }
        ArtStroke { x1: 57.5; y1: 46; x2: 55.5; y2: 52; w: 0.5; bend: -0.5; color: Qt.rgba(0.4, 0.3, 0.22, 0.5) }
        ArtBlot { cx: 50; cy: 56; r: 4; core: 0.1; color: Qt.rgba(0.25, 0.2, 0.16, 0.25) }
        // Sweat.
        ArtStroke { x1: 58.5; y1: 37; x2: 58.8; y2: 40.5; w: 0.9; color: "#f8f3e8" }
    }
}
