import QtQuick
import QtQuick.Shapes

// 陈肥己: a fat merchant in a silk robe sewn with coins, smiling over a steelyard whose weight
// he keeps a thumb on.
ArtCanvas {
    id: art
    ground: "#e0cfae"
    wash: Qt.rgba(0.45, 0.33, 0.16, 0.35)
    zoom: 1.15
    focusY: 55
    readonly property color ink: "#1b1512"
    readonly property color skin: "#efd9b4"
    readonly property color silk: "#8a5a2b"

    Shape {
        anchors.fill: parent
        ArtBlot { cx: 50; cy: 48; r: 42; core: 0.3; color: Qt.rgba(0.97, 0.9, 0.74, 0.7) }
    }
    // The robe, as wide as the card.
    Shape {
        anchors.fill: parent
        ShapePath {
            strokeWidth: -1
            fillGradient: LinearGradient {
                x1: 0; y1: 58; x2: 0; y2: 120
                GradientStop { position: 0; color: "#a06a35" }
                GradientStop { position: 1; color: "#4a2e17" }
            }
            startX: 0; startY: 122
            PathCubic { x: 38; y: 60; control1X: 0; control1Y: 80; control2X: 14; control2Y: 63 }
            PathLine { x: 62; y: 60 }
            PathCubic { x: 100; y: 122; control1X: 86; control1Y: 63; control2X: 100; control2Y: 80 }
        }
        ArtStroke { x1: 2; y1: 118; x2: 34; y2: 62; w: 2.4; bend: -4; color: art.ink }
        ArtStroke { x1: 98; y1: 118; x2: 66; y2: 62; w: 2.4; bend: 4; color: art.ink }
        // Crossed collar.
        ArtStroke { x1: 40; y1: 60; x2: 60; y2: 90; w: 2; bend: -1.5; color: "#2a1a10" }
        ArtStroke { x1: 60; y1: 60; x2: 47; y2: 78; w: 1.6; bend: 1; color: "#2a1a10" }
    }
    // Coins on the silk.
    Shape {
        anchors.fill: parent
        ArtRings {
            centers: [Qt.point(18, 84), Qt.point(30, 102), Qt.point(82, 84), Qt.point(72, 104), Qt.point(10, 104), Qt.point(92, 106)]
            r: 3.6
            fillColor: "transparent"; strokeColor: "#d6a64a"; strokeWidth: 0.7
        }
        ShapePath {
            strokeWidth: 0.6
            strokeColor: "#d6a64a"
            fillColor: "transparent"
            PathMultiline {
                paths: [Qt.point(18, 84), Qt.point(30, 102), Qt.point(82, 84), Qt.point(72, 104), Qt.point(10, 104), Qt.point(92, 106)]
                    .map(c => [Qt.point(c.x - 1.2, c.y - 1.2), Qt.point(c.x + 1.2, c.y - 1.2), Qt.point(c.x + 1.2, c.y + 1.2),
                               Qt.point(c.x - 1.2, c.y + 1.2), Qt.point(c.x - 1.2, c.y - 1.2)])
            }
        }
    }
    // Face: jowls, a second chin, a cap with a red knot.
    Shape {
        anchors.fill: parent
        ShapePath {
            strokeWidth: 0.45
            strokeColor: art.ink
            fillColor: art.skin
            startX: 31; startY: 40
            PathCubic { x: 50; y: 66; control1X: 27; control1Y: 61; control2X: 38; control2Y: 66.5 }
            PathCubic { x: 69; y: 40; control1X: 62; control1Y: 66.5; control2X: 73; control2Y: 61 }
            PathCubic { x: 31; y: 40; control1X: 68; control1Y: 19; control2X: 32; control2Y: 19 }
        }
        ArtStroke { x1: 31; y1: 44; x2: 47; y2: 66; w: 1.4; bend: 4; color: art.ink }
        ArtStroke { x1: 69; y1: 44; x2: 53; y2: 66; w: 1.4; bend: -4; color: art.ink }
        ArtStroke { x1: 43; y1: 59; x2: 57; y2: 59; w: 0.5; bend: 1; color: Qt.rgba(0.35, 0.22, 0.12, 0.6) }
        ArtStroke { x1: 41; y1: 62.5; x2: 59; y2: 62.5; w: 0.6; bend: 1.6; color: Qt.rgba(0.35, 0.22, 0.12, 0.7) }
        ShapePath {
            strokeWidth: -1
            fillColor: "#1f1a18"
            startX: 31.4; startY: 34
            PathCubic { x: 68.6; y: 34; control1X: 32; control1Y: 16; control2X: 68; control2Y: 16 }
            PathQuad { x: 31.4; y: 34; controlX: 50; controlY: 31 }
        }
        ArtStroke { x1: 31; y1: 33.6; x2: 69; y2: 33.6; w: 1.4; bend: -1.2; color: "#3b2e2a" }
        ArtStroke { x1: 50; y1: 21; x2: 50; y2: 33; w: 0.3; color: Qt.rgba(0.6, 0.5, 0.4, 0.4) }
        ArtEllipse { cx: 50; cy: 20.5; rx: 2.2; fillColor: "#c0392b" }
        // Eyes narrowed by smiling, brows arched, a thin moustache turned up at its ends.
        ArtStroke { x1: 39; y1: 38; x2: 46; y2: 37; w: 0.9; bend: -0.8; color: art.ink }
        ArtStroke { x1: 54; y1: 37; x2: 61; y2: 38; w: 0.9; bend: -0.8; color: art.ink }
        ArtStroke { x1: 40.5; y1: 42.4; x2: 46; y2: 42.4; w: 0.7; bend: -0.9; color: art.ink }
        ArtStroke { x1: 54; y1: 42.4; x2: 59.5; y2: 42.4; w: 0.7; bend: -0.9; color: art.ink }
        ArtStroke { x1: 50.5; y1: 42.5; x2: 49; y2: 48.5; w: 0.6; bend: -0.5; color: Qt.rgba(0.1, 0.08, 0.07, 0.7) }
        ArtEllipse { cx: 38.5; cy: 48; rx: 3.8; ry: 2.2; fillColor: Qt.rgba(0.8, 0.3, 0.22, 0.28) }
        ArtEllipse { cx: 61.5; cy: 48; rx: 3.8; ry: 2.2; fillColor: Qt.rgba(0.8, 0.3, 0.22, 0.28) }
        ArtStroke { x1: 49.5; y1: 50; x2: 40.5; y2: 47.6; w: 0.8; bend: 0.9; color: art.ink }
        ArtStroke { x1: 50.5; y1: 50; x2: 59.5; y2: 47.6; w: 0.8; bend: -0.9; color: art.ink }
        ArtStroke { x1: 44.5; y1: 52.6; x2: 55.5; y2: 52.6; w: 0.8; bend: 1.5; color: art.ink }
        ArtEllipse { cx: 50; cy: 54.4; rx: 2; ry: 0.8; fillColor: Qt.rgba(0.6, 0.2, 0.15, 0.6) }
    }
    // The steelyard out of his sleeve: beam, pan on its cords, the weight pushed out too far.
    Shape {
        anchors.fill: parent
        ArtStroke { x1: 58; y1: 78; x2: 95; y2: 70.6; w: 1.3; bend: 0.15; color: "#3a2616" }
        ShapePath {
            strokeWidth: 0.3
            strokeColor: Qt.rgba(0.95, 0.85, 0.6, 0.85)
            fillColor: "transparent"
            PathMultiline {
                paths: {
                    const p = []
                    for (let i = 0; i < 7; ++i) {
                        const x = 68 + i * 4
                        const y = 76 - i * 0.8
                        p.push([Qt.point(x, y - 0.45), Qt.point(x, y + 0.45)])
                    }
                    return p
                }
            }
        }
        ShapePath {
            strokeWidth: 0.35
            strokeColor: "#2a1a10"
            fillColor: "transparent"
            startX: 66; startY: 76.4
            PathLine { x: 61; y: 89 }
            PathMove { x: 66; y: 76.4 }
            PathLine { x: 71; y: 89 }
            PathMove { x: 89; y: 71.6 }
            PathLine { x: 89; y: 79 }
        }
        ShapePath {
            strokeWidth: -1
            fillColor: "#6b5a48"
            startX: 58.5; startY: 89
            PathLine { x: 73.5; y: 89 }
            PathQuad { x: 58.5; y: 89; controlX: 66; controlY: 94 }
        }
        ShapePath {
            strokeWidth: -1
            fillColor: "#2b2522"
            startX: 86.5; startY: 84.5
            PathLine { x: 91.5; y: 84.5 }
            PathLine { x: 90.2; y: 79.4 }
            PathLine { x: 87.8; y: 79.4 }
        }
        ArtEllipse { cx: 89; cy: 79; rx: 0.9; fillColor: "#2b2522" }
        ArtEllipse { cx: 59; cy: 79; rx: 6; ry: 4.2; fillColor: "#5c3a1d"; strokeColor: art.ink; strokeWidth: 0.6 }
        ArtStroke { x1: 54; y1: 80; x2: 63; y2: 82; w: 0.5; bend: 0.8; color: art.ink }
        ArtEllipse { cx: 64; cy: 77.6; rx: 1.3; ry: 1; fillColor: "#d6a64a" }
    }
}
