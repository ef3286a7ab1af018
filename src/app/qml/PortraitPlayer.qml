import QtQuick
import QtQuick.Shapes

// The player in the dialogue window: newly woken, hair loose, in plain hemp, looking across at
// whoever speaks.
ArtCanvas {
    id: art
    objectName: "portrait_player"
    ground: "#e2d8c2"
    wash: Qt.rgba(0.3, 0.3, 0.32, 0.4)
    zoom: 1.2
    focusY: 54
    seal: ""
    readonly property color ink: "#1b1512"
    readonly property color skin: "#eddcc0"

    Shape {
        anchors.fill: parent
        ArtBlot { cx: 50; cy: 46; r: 40; core: 0.3; color: Qt.rgba(0.97, 0.95, 0.9, 0.75) }
        // Loose hair behind.
        ShapePath {
            strokeWidth: -1
            fillColor: "#171313"
            startX: 35; startY: 76
            PathCubic { x: 50; y: 25; control1X: 30; control1Y: 50; control2X: 34; control2Y: 25 }
            PathCubic { x: 65; y: 76; control1X: 66; control1Y: 25; control2X: 70; control2Y: 50 }
            PathQuad { x: 35; y: 76; controlX: 50; controlY: 70 }
        }
    }
    // Plain robe, crossed at the neck.
    Shape {
        anchors.fill: parent
        ShapePath {
            strokeWidth: -1
            fillGradient: LinearGradient {
                x1: 0; y1: 60; x2: 0; y2: 118
                GradientStop { position: 0; color: "#ece6d8" }
                GradientStop { position: 1; color: "#b9b1a1" }
            }
            startX: 12; startY: 120
            PathCubic { x: 44; y: 60; control1X: 14; control1Y: 78; control2X: 26; control2Y: 62 }
            PathLine { x: 56; y: 60 }
            PathCubic { x: 88; y: 120; control1X: 74; control1Y: 62; control2X: 86; control2Y: 78 }
        }
        ShapePath {
            strokeWidth: -1
            fillColor: art.skin
            startX: 45; startY: 55
            PathLine { x: 55; y: 55 }
            PathLine { x: 56; y: 61 }
            PathLine { x: 50; y: 70 }
            PathLine { x: 44; y: 61 }
        }
        ArtStroke { x1: 44; y1: 60; x2: 56; y2: 84; w: 1; bend: -0.8; color: art.ink }
        ArtStroke { x1: 56; y1: 60; x2: 47; y2: 76; w: 0.9; bend: 0.6; color: art.ink }
        ArtStroke { x1: 12; y1: 118; x2: 40; y2: 62; w: 1.6; bend: -3; color: art.ink }
        ArtStroke { x1: 88; y1: 118; x2: 60; y2: 62; w: 1.6; bend: 3; color: art.ink }
        ArtStroke { x1: 26; y1: 110; x2: 33; y2: 86; w: 0.8; bend: 1; color: Qt.rgba(0.45, 0.42, 0.38, 0.4) }
        // A strand of loose hair fallen forward over the shoulder.
        ArtStroke { x1: 40.5; y1: 50; x2: 37; y2: 78; w: 1.3; bend: 1.2; color: "#171313" }
    }
    // The face, uncertain, eyes turned to the speaker across.
    Shape {
        anchors.fill: parent
        ShapePath {
            strokeWidth: 0.4
            strokeColor: art.ink
            fillColor: art.skin
            startX: 40.5; startY: 38
            PathCubic { x: 50; y: 59; control1X: 40; control1Y: 51; control2X: 44.5; control2Y: 59 }
            PathCubic { x: 59.5; y: 38; control1X: 55.5; control1Y: 59; control2X: 60; control2Y: 51 }
            PathCubic { x: 40.5; y: 38; control1X: 59; control1Y: 27; control2X: 41; control2Y: 27 }
        }
        ArtStroke { x1: 59.4; y1: 44; x2: 51; y2: 59; w: 0.8; bend: -2; color: art.ink }
        ShapePath {
            strokeWidth: -1
            fillColor: "#171313"
            startX: 39.5; startY: 46
            PathCubic { x: 50; y: 28; control1X: 38; control1Y: 34; control2X: 43; control2Y: 28 }
            PathCubic { x: 60.5; y: 46; control1X: 57; control1Y: 28; control2X: 62; control2Y: 34 }
            PathQuad { x: 53; y: 33; controlX: 58; controlY: 35 }
            PathQuad { x: 45; y: 36; controlX: 48; controlY: 33 }
            PathQuad { x: 39.5; y: 46; controlX: 41; controlY: 37 }
        }
        ArtStroke { x1: 52; y1: 33.2; x2: 49; y2: 42; w: 0.5; bend: -0.8; color: "#171313" }
        ArtStroke { x1: 42.6; y1: 38.6; x2: 47.4; y2: 38.2; w: 0.6; bend: -0.7; color: art.ink }
        ArtStroke { x1: 52.6; y1: 38.2; x2: 57.4; y2: 38.6; w: 0.6; bend: -0.7; color: art.ink }
        ArtEllipse { cx: 45.2; cy: 42.4; rx: 2.1; ry: 1.2; fillColor: "#f6f1e6"; strokeColor: art.ink; strokeWidth: 0.35 }
        ArtEllipse { cx: 54.8; cy: 42.4; rx: 2.1; ry: 1.2; fillColor: "#f6f1e6"; strokeColor: art.ink; strokeWidth: 0.35 }
        ArtEllipse { cx: 46.1; cy: 42.5; rx: 0.9; fillColor: art.ink }
        ArtEllipse { cx: 55.7; cy: 42.5; rx: 0.9; fillColor: art.ink }
        ArtStroke { x1: 50.6; y1: 44; x2: 50.2; y2: 49; w: 0.35; bend: 0.3; color: Qt.rgba(0.35, 0.25, 0.2, 0.6) }
        ArtEllipse { cx: 50.4; cy: 53; rx: 1.1; ry: 0.8; fillColor: "#8e3a30" }
    }
}
