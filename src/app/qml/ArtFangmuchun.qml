import QtQuick
import QtQuick.Shapes

// 方沐春: a young woman in celadon under a branch of spring blossom, a jade pin in her hair,
// petals drifting past.
ArtCanvas {
    id: art
    ground: "#e6dcc2"
    wash: Qt.rgba(0.42, 0.52, 0.42, 0.35)
    zoom: 1.2
    focusY: 54
    readonly property color ink: "#1b1512"
    readonly property color skin: "#f1e0c6"
    readonly property color blossom: "#e58a86"

    Shape {
        anchors.fill: parent
        ArtBlot { cx: 52; cy: 44; r: 40; core: 0.3; color: Qt.rgba(0.98, 0.96, 0.9, 0.75) }
    }
    // Hair behind, falling to the shoulders.
    Shape {
        anchors.fill: parent
        ShapePath {
            strokeWidth: -1
            fillColor: "#161212"
            startX: 37; startY: 66
            PathCubic { x: 50; y: 26; control1X: 34; control1Y: 48; control2X: 36; control2Y: 26 }
            PathCubic { x: 63; y: 66; control1X: 64; control1Y: 26; control2X: 66; control2Y: 48 }
        }
        ArtEllipse { cx: 50; cy: 24; rx: 7; ry: 5; fillColor: "#161212" }
        ArtStroke { x1: 38; y1: 27; x2: 64; y2: 19; w: 0.9; color: "#5f9a82" }
        ArtEllipse { cx: 38.5; cy: 26.8; rx: 1.6; fillColor: "#7fb59b" }
        ArtStroke { x1: 57; y1: 22; x2: 58; y2: 30; w: 0.5; bend: 0.4; color: "#c0392b" }
        ArtEllipse { cx: 58.1; cy: 30.6; rx: 0.8; fillColor: "#c0392b" }
    }
    // Robe with a white under-collar.
    Shape {
        anchors.fill: parent
        ShapePath {
            strokeWidth: -1
            fillGradient: LinearGradient {
                x1: 0; y1: 60; x2: 0; y2: 118
                GradientStop { position: 0; color: "#a9c2ad" }
                GradientStop { position: 1; color: "#5f7d69" }
            }
            startX: 16; startY: 120
            PathCubic { x: 45; y: 61; control1X: 18; control1Y: 80; control2X: 28; control2Y: 64 }
            PathLine { x: 55; y: 61 }
            PathCubic { x: 84; y: 120; control1X: 72; control1Y: 64; control2X: 82; control2Y: 80 }
        }
        ShapePath {
            strokeWidth: -1
            fillColor: art.skin
            startX: 46; startY: 56
            PathLine { x: 54; y: 56 }
            PathLine { x: 55; y: 62 }
            PathLine { x: 50; y: 70 }
            PathLine { x: 45; y: 62 }
        }
        ArtStroke { x1: 44.5; y1: 61; x2: 54; y2: 80; w: 1.8; bend: -0.6; color: "#f4efe4" }
        ArtStroke { x1: 55.5; y1: 61; x2: 47; y2: 76; w: 1.6; bend: 0.6; color: "#f4efe4" }
        ArtStroke { x1: 16; y1: 118; x2: 41; y2: 63; w: 1.4; bend: -3; color: "#3b5446" }
        ArtStroke { x1: 84; y1: 118; x2: 59; y2: 63; w: 1.4; bend: 3; color: "#3b5446" }
        ArtStroke { x1: 30; y1: 108; x2: 38; y2: 84; w: 0.8; bend: 1; color: Qt.rgba(0.95, 0.98, 0.95, 0.35) }
        ArtStroke { x1: 70; y1: 110; x2: 64; y2: 86; w: 0.8; bend: -1; color: Qt.rgba(0.95, 0.98, 0.95, 0.35) }
    }
    // Face.
    Shape {
        anchors.fill: parent
        ShapePath {
            strokeWidth: 0.35
            strokeColor: art.ink
            fillColor: art.skin
            startX: 40.5; startY: 38
            PathCubic { x: 50; y: 59; control1X: 40; control1Y: 51; control2X: 45; control2Y: 59 }
            PathCubic { x: 59.5; y: 38; control1X: 55; control1Y: 59; control2X: 60; control2Y: 51 }
            PathCubic { x: 40.5; y: 38; control1X: 59; control1Y: 27; control2X: 41; control2Y: 27 }
        }
        ArtStroke { x1: 40.6; y1: 44; x2: 49; y2: 59; w: 0.7; bend: 2; color: art.ink }
        ShapePath {
            strokeWidth: -1
            fillColor: "#161212"
            startX: 40; startY: 42
            PathCubic { x: 50; y: 29; control1X: 39; control1Y: 33; control2X: 44; control2Y: 29 }
            PathCubic { x: 60; y: 42; control1X: 56; control1Y: 29; control2X: 61; control2Y: 33 }
            PathQuad { x: 51; y: 33.5; controlX: 57; controlY: 34 }
            PathQuad { x: 40; y: 42; controlX: 43; controlY: 34 }
        }
        ArtStroke { x1: 43; y1: 39.4; x2: 47.5; y2: 39; w: 0.5; bend: -0.5; color: art.ink }
        ArtStroke { x1: 52.5; y1: 39; x2: 57; y2: 39.4; w: 0.5; bend: -0.5; color: art.ink }
        ArtStroke { x1: 43.4; y1: 43; x2: 47.6; y2: 42.6; w: 0.7; bend: 0.7; color: art.ink }
        ArtStroke { x1: 52.4; y1: 42.6; x2: 56.6; y2: 43; w: 0.7; bend: 0.7; color: art.ink }
        ArtStroke { x1: 50.3; y1: 44; x2: 49.6; y2: 49; w: 0.35; bend: -0.3; color: Qt.rgba(0.35, 0.25, 0.2, 0.6) }
        ArtEllipse { cx: 50; cy: 53; rx: 1.8; ry: 0.9; fillColor: "#b8403a" }
        ArtEllipse { cx: 44; cy: 48; rx: 2.6; ry: 1.6; fillColor: Qt.rgba(0.9, 0.45, 0.4, 0.18) }
        ArtEllipse { cx: 56; cy: 48; rx: 2.6; ry: 1.6; fillColor: Qt.rgba(0.9, 0.45, 0.4, 0.18) }
    }
    // The blossoming branch and its petals.
    Shape {
        anchors.fill: parent
        ArtStroke { x1: -35; y1: 6; x2: 30; y2: 20; w: 2.4; bend: 1.5; color: "#2e2420" }
        ArtStroke { x1: 12; y1: 14; x2: 26; y2: 2; w: 1.2; bend: -1; color: "#2e2420" }
        ArtStroke { x1: 24; y1: 18; x2: 36; y2: 30; w: 0.9; bend: 1; color: "#2e2420" }
        ArtRings {
            centers: [Qt.point(30, 20), Qt.point(26, 2), Qt.point(36, 30), Qt.point(18, 14), Qt.point(6, 11), Qt.point(33, 25), Qt.point(-12, 8)]
            r: 2.2
            fillColor: art.blossom
        }
        ArtRings {
            centers: [Qt.point(30, 20), Qt.point(26, 2), Qt.point(36, 30), Qt.point(18, 14), Qt.point(6, 11), Qt.point(33, 25), Qt.point(-12, 8)]
            r: 0.7
            fillColor: "#f7e3a8"
        }
        ArtRings {
            centers: [Qt.point(70, 30), Qt.point(78, 52), Qt.point(24, 60), Qt.point(88, 20), Qt.point(64, 86)]
            r: 1
            fillColor: Qt.rgba(0.9, 0.55, 0.52, 0.8)
        }
    }
}
