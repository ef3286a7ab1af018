import QtQuick
import QtQuick.Shapes

// 曾亦民: a carpenter in his apron, pencil through his topknot, frowning sideways at a plank
// he is sorry to cut; square in hand, ink-line reel on the board.
ArtCanvas {
    id: art
    ground: "#dfd2b5"
    wash: Qt.rgba(0.3, 0.34, 0.3, 0.35)
    zoom: 1.2
    focusY: 56
    readonly property color ink: "#1b1512"
    readonly property color skin: "#e6cfa9"
    readonly property color wood: "#c9a26e"

    Shape {
        anchors.fill: parent
        ArtBlot { cx: 50; cy: 46; r: 40; core: 0.3; color: Qt.rgba(0.95, 0.93, 0.84, 0.7) }
    }
    // Shirt, apron and strap.
    Shape {
        anchors.fill: parent
        ShapePath {
            strokeWidth: -1
            fillGradient: LinearGradient {
                x1: 0; y1: 60; x2: 0; y2: 118
                GradientStop { position: 0; color: "#6d7b84" }
                GradientStop { position: 1; color: "#3a444b" }
            }
            startX: 10; startY: 120
            PathCubic { x: 43; y: 59; control1X: 12; control1Y: 78; control2X: 22; control2Y: 63 }
            PathLine { x: 57; y: 59 }
            PathCubic { x: 90; y: 120; control1X: 78; control1Y: 63; control2X: 88; control2Y: 78 }
        }
        ShapePath {
            strokeWidth: -1
            fillColor: art.skin
            startX: 44; startY: 54
            PathLine { x: 56; y: 54 }
            PathLine { x: 57; y: 60 }
            PathQuad { x: 43; y: 60; controlX: 50; controlY: 66 }
        }
        ShapePath {
            strokeWidth: -1
            fillColor: "#5a3f2c"
            startX: 33; startY: 76
            PathQuad { x: 67; y: 76; controlX: 50; controlY: 73 }
            PathLine { x: 72; y: 122 }
            PathLine { x: 28; y: 122 }
        }
        ArtStroke { x1: 36; y1: 77; x2: 44; y2: 60; w: 1.6; bend: 0.5; color: "#4a3222" }
        ArtStroke { x1: 64; y1: 77; x2: 56; y2: 60; w: 1.6; bend: -0.5; color: "#4a3222" }
        ArtStroke { x1: 10; y1: 118; x2: 39; y2: 61; w: 2; bend: -3; color: art.ink }
        ArtStroke { x1: 90; y1: 118; x2: 61; y2: 61; w: 2; bend: 3; color: art.ink }
        ArtStroke { x1: 40; y1: 118; x2: 42; y2: 90; w: 0.7; bend: 0.6; color: Qt.rgba(0.85, 0.7, 0.55, 0.25) }
        ArtStroke { x1: 60; y1: 118; x2: 58; y2: 88; w: 0.7; bend: -0.6; color: Qt.rgba(0.85, 0.7, 0.55, 0.25) }
    }
    // Head: square jaw, stubble, a topknot with the pencil through it.
    Shape {
        anchors.fill: parent
        ArtEllipse { cx: 50; cy: 23; rx: 5; ry: 3.8; fillColor: art.ink }
        ArtStroke { x1: 41; y1: 25; x2: 60; y2: 19; w: 1.1; color: "#b5874e" }
        ArtStroke { x1: 58.6; y1: 19.4; x2: 61.6; y2: 18.6; w: 0.9; color: "#1b1512" }
        ArtEllipse { cx: 38.8; cy: 42; rx: 2.2; ry: 3.4; fillColor: art.skin; strokeColor: art.ink; strokeWidth: 0.5 }
        ArtEllipse { cx: 61.2; cy: 42; rx: 2.2; ry: 3.4; fillColor: art.skin; strokeColor: art.ink; strokeWidth: 0.5 }
        ShapePath {
            strokeWidth: 0.45
            strokeColor: art.ink
            fillColor: art.skin
            startX: 39; startY: 34
            PathLine { x: 39.6; y: 50 }
            PathQuad { x: 50; y: 58; controlX: 42; controlY: 57.5 }
            PathQuad { x: 60.4; y: 50; controlX: 58; controlY: 57.5 }
            PathLine { x: 61; y: 34 }
            PathCubic { x: 39; y: 34; control1X: 60; control1Y: 23; control2X: 40; control2Y: 23 }
        }
        ArtStroke { x1: 39.5; y1: 44; x2: 49; y2: 58; w: 1.1; bend: 2; color: art.ink }
        ArtStroke { x1: 60.5; y1: 44; x2: 51; y2: 58; w: 1.1; bend: -2; color: art.ink }
        ArtBlot { cx: 50; cy: 54; r: 7; core: 0.2; color: Qt.rgba(0.3, 0.25, 0.2, 0.25) }
        ShapePath {
            strokeWidth: -1
            fillColor: art.ink
            startX: 38.8; startY: 36
            PathCubic { x: 61.2; y: 36; control1X: 39.5; control1Y: 23.5; control2X: 60.5; control2Y: 23.5 }
            PathQuad { x: 50; y: 31; controlX: 56; controlY: 30.5 }
            PathQuad { x: 38.8; y: 36; controlX: 42; controlY: 31 }
        }
        // Knitted brows, eyes turned to the plank, a mouth pulled down at one side.
        ArtStroke { x1: 42; y1: 38.2; x2: 48; y2: 40; w: 1.1; bend: -0.2; color: art.ink }
        ArtStroke { x1: 58; y1: 38.2; x2: 52; y2: 40; w: 1.1; bend: 0.2; color: art.ink }
        ArtStroke { x1: 48.6; y1: 37.6; x2: 49; y2: 39.6; w: 0.35; color: Qt.rgba(0.3, 0.2, 0.15, 0.7) }
        ArtStroke { x1: 51.4; y1: 37.6; x2: 51; y2: 39.6; w: 0.35; color: Qt.rgba(0.3, 0.2, 0.15, 0.7) }
        ArtEllipse { cx: 45; cy: 42.5; rx: 2.3; ry: 1.2; fillColor: "#f3ead8"; strokeColor: art.ink; strokeWidth: 0.35 }
        ArtEllipse { cx: 55; cy: 42.5; rx: 2.3; ry: 1.2; fillColor: "#f3ead8"; strokeColor: art.ink; strokeWidth: 0.35 }
        ArtEllipse { cx: 44.3; cy: 43; rx: 0.95; fillColor: art.ink }
        ArtEllipse { cx: 54.3; cy: 43; rx: 0.95; fillColor: art.ink }
        ArtStroke { x1: 50.4; y1: 43; x2: 49; y2: 49; w: 0.6; bend: -0.5; color: Qt.rgba(0.1, 0.08, 0.07, 0.7) }
        ArtStroke { x1: 47.6; y1: 49.4; x2: 49; y2: 49.8; w: 0.4; color: Qt.rgba(0.1, 0.08, 0.07, 0.6) }
        ArtStroke { x1: 46; y1: 53.2; x2: 54; y2: 52.6; w: 0.7; bend: -0.7; color: art.ink }
    }
    // The plank he is sorry for, with the ink line snapped along it.
    Shape {
        anchors.fill: parent
        ShapePath {
            strokeWidth: 0.5
            strokeColor: "#5b4534"
            fillGradient: LinearGradient {
                x1: 0; y1: 88; x2: 0; y2: 104
                GradientStop { position: 0; color: "#d8b582" }
                GradientStop { position: 1; color: "#a67c4c" }
            }
            startX: -40; startY: 92
            PathLine { x: 140; y: 86 }
            PathLine { x: 140; y: 100 }
            PathLine { x: -40; y: 106 }
        }
        ShapePath {
            strokeWidth: 0.3
            strokeColor: Qt.rgba(0.42, 0.28, 0.16, 0.6)
            fillColor: "transparent"
            startX: -40; startY: 96
            PathCubic { x: 140; y: 90; control1X: 20; control1Y: 92; control2X: 60; control2Y: 97 }
            PathMove { x: -40; y: 101 }
            PathCubic { x: 140; y: 95; control1X: 30; control1Y: 98; control2X: 80; control2Y: 101 }
            PathMove { x: 30; y: 97.5 }
            PathQuad { x: 30; y: 97.5; controlX: 36; controlY: 94 }
        }
        ArtEllipse { cx: 34; cy: 96.6; rx: 3; ry: 1.3; fillColor: "transparent"; strokeColor: Qt.rgba(0.42, 0.28, 0.16, 0.7); strokeWidth: 0.35 }
        ArtStroke { x1: -40; y1: 98.7; x2: 140; y2: 92.7; w: 0.35; color: art.ink }
        // Ink-line reel.
        ShapePath {
            strokeWidth: 0.5
            strokeColor: art.ink
            fillColor: "#7a5233"
            startX: 72; startY: 91
            PathLine { x: 86; y: 90.5 }
            PathQuad { x: 87; y: 84; controlX: 89; controlY: 86 }
            PathLine { x: 73; y: 84.5 }
            PathQuad { x: 72; y: 91; controlX: 70; controlY: 88 }
        }
        ArtEllipse { cx: 78; cy: 87.6; rx: 2.6; fillColor: "#2a1d14"; strokeColor: "#b5874e"; strokeWidth: 0.4 }
        // The square, held up against the light.
        ShapePath {
            strokeWidth: 0.4
            strokeColor: "#5b4534"
            fillColor: "#e4c48f"
            startX: 16; startY: 66
            PathLine { x: 19; y: 66 }
            PathLine { x: 19; y: 86 }
            PathLine { x: 34; y: 86 }
            PathLine { x: 34; y: 89 }
            PathLine { x: 16; y: 89 }
        }
        ShapePath {
            strokeWidth: 0.25
            strokeColor: "#5b4534"
            fillColor: "transparent"
            PathMultiline {
                paths: {
                    const p = []
                    for (let y = 68; y < 86; y += 2.5) p.push([Qt.point(16, y), Qt.point(17.2, y)])
                    for (let x = 21; x < 34; x += 2.5) p.push([Qt.point(x, 89), Qt.point(x, 87.8)])
                    return p
                }
            }
        }
    }
}
