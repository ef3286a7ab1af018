import QtQuick
import QtQuick.Shapes

// 疯婆婆: a mad old woman, her white hair flying, eyes too wide, holding out a stick of
// candied haws to whoever comes near.
ArtCanvas {
    id: art
    ground: "#cfc1a4"
    wash: Qt.rgba(0.22, 0.17, 0.22, 0.75)
    washDepth: 0.9
    zoom: 1.2
    focusY: 54
    readonly property color ink: "#1b1512"
    readonly property color skin: "#dcc6a2"
    readonly property color hair: "#ebe5d8"

    function rnd(i) {
        const v = Math.sin(i * 78.233) * 43758.5453
        return v - Math.floor(v)
    }

    // Strands from the crown outwards, each bent its own way.
    function hairStrands(seed, count, spread) {
        const out = []
        for (let i = 0; i < count; ++i) {
            const a = Math.PI * (0.82 + 1.36 * i / (count - 1)) + (rnd(seed + i) - 0.5) * 0.25
            const len = (9 + 13 * rnd(seed + i + 40)) * spread
            const x1 = 50 + 10.5 * Math.cos(a), y1 = 40 + 13 * Math.sin(a)
            out.push({ x1: x1, y1: y1, x2: x1 + len * Math.cos(a) * 1.2, y2: y1 + len * Math.sin(a),
                       w: 0.7 + 0.8 * rnd(seed + i + 7), bend: (rnd(seed + i + 80) - 0.5) * 6 })
        }
        return out
    }

    Shape {
        anchors.fill: parent
        ArtBlot { cx: 50; cy: 42; r: 34; core: 0.2; color: Qt.rgba(0.55, 0.5, 0.5, 0.45) }
    }
    // The hair behind the head, flying every way.
    Shape {
        anchors.fill: parent
        ShapePath {
            strokeWidth: -1
            fillColor: "#b9b1a3"
            startX: 34; startY: 62
            PathCubic { x: 50; y: 18; control1X: 22; control1Y: 40; control2X: 30; control2Y: 16 }
            PathCubic { x: 66; y: 62; control1X: 70; control1Y: 16; control2X: 78; control2Y: 40 }
        }
        ArtStrands { strokes: art.hairStrands(0, 26, 1.25); fillColor: "#9d9588" }
        ArtStrands { strokes: art.hairStrands(100, 30, 1); fillColor: art.hair }
    }
    // A dark shawl over hunched shoulders.
    Shape {
        anchors.fill: parent
        ShapePath {
            strokeWidth: -1
            fillGradient: LinearGradient {
                x1: 0; y1: 56; x2: 0; y2: 118
                GradientStop { position: 0; color: "#3d3438" }
                GradientStop { position: 1; color: "#1d181a" }
            }
            startX: 8; startY: 120
            PathCubic { x: 42; y: 56; control1X: 10; control1Y: 70; control2X: 26; control2Y: 56 }
            PathLine { x: 58; y: 56 }
            PathCubic { x: 92; y: 120; control1X: 74; control1Y: 56; control2X: 90; control2Y: 70 }
        }
        ArtStroke { x1: 30; y1: 72; x2: 44; y2: 96; w: 1; bend: -1; color: Qt.rgba(0.7, 0.62, 0.64, 0.25) }
        ArtStroke { x1: 72; y1: 74; x2: 60; y2: 100; w: 1; bend: 1; color: Qt.rgba(0.7, 0.62, 0.64, 0.25) }
        ArtStroke { x1: 12; y1: 110; x2: 30; y2: 64; w: 1.8; bend: -2; color: art.ink }
        ArtStroke { x1: 88; y1: 110; x2: 70; y2: 64; w: 1.8; bend: 2; color: art.ink }
    }
    // The face: gaunt, lined, staring, grinning with a tooth gone.
    Shape {
        anchors.fill: parent
        ShapePath {
            strokeWidth: 0.45
            strokeColor: art.ink
            fillColor: art.skin
            startX: 40; startY: 36
            PathCubic { x: 50; y: 60; control1X: 39; control1Y: 52; control2X: 44; control2Y: 60 }
            PathCubic { x: 60; y: 36; control1X: 56; control1Y: 60; control2X: 61; control2Y: 52 }
            PathCubic { x: 40; y: 36; control1X: 59; control1Y: 24; control2X: 41; control2Y: 24 }
        }
        // Hair falling over the brow.
        ShapePath {
            strokeWidth: -1
            fillColor: art.hair
            startX: 39; startY: 44
            PathCubic { x: 50; y: 27; control1X: 38; control1Y: 34; control2X: 42; control2Y: 27 }
            PathCubic { x: 61; y: 44; control1X: 58; control1Y: 27; control2X: 62; control2Y: 34 }
            PathQuad { x: 55; y: 32; controlX: 59; controlY: 33 }
            PathQuad { x: 47; y: 34; controlX: 51; controlY: 31 }
            PathQuad { x: 39; y: 44; controlX: 41; controlY: 34 }
        }
        ArtStroke { x1: 47; y1: 33.6; x2: 43; y2: 41; w: 0.5; bend: -0.6; color: art.hair }
        ArtStroke { x1: 55; y1: 32; x2: 58.5; y2: 39; w: 0.5; bend: 0.6; color: art.hair }
        // Eyes wide open, pupils small.
        ArtEllipse { cx: 45.5; cy: 41.5; rx: 2.4; ry: 2; fillColor: "#f4efe4"; strokeColor: art.ink; strokeWidth: 0.5 }
        ArtEllipse { cx: 54.5; cy: 41.5; rx: 2.4; ry: 2; fillColor: "#f4efe4"; strokeColor: art.ink; strokeWidth: 0.5 }
        ArtEllipse { cx: 45.8; cy: 41.6; rx: 0.6; fillColor: art.ink }
        ArtEllipse { cx: 54.2; cy: 41.6; rx: 0.6; fillColor: art.ink }
        ArtStroke { x1: 42; y1: 38; x2: 48.5; y2: 37.5; w: 0.6; bend: -0.9; color: Qt.rgba(0.9, 0.88, 0.82, 1) }
        ArtStroke { x1: 51.5; y1: 37.5; x2: 58; y2: 38; w: 0.6; bend: -0.9; color: Qt.rgba(0.9, 0.88, 0.82, 1) }
        // Lines of age.
        ArtStroke { x1: 42.5; y1: 45; x2: 44.5; y2: 51.5; w: 0.4; bend: 0.6; color: Qt.rgba(0.35, 0.25, 0.2, 0.6) }
        ArtStroke { x1: 57.5; y1: 45; x2: 55.5; y2: 51.5; w: 0.4; bend: -0.6; color: Qt.rgba(0.35, 0.25, 0.2, 0.6) }
        ArtStroke { x1: 43; y1: 44.2; x2: 47.5; y2: 44.6; w: 0.3; bend: 0.5; color: Qt.rgba(0.35, 0.25, 0.2, 0.6) }
        ArtStroke { x1: 52.5; y1: 44.6; x2: 57; y2: 44.2; w: 0.3; bend: 0.5; color: Qt.rgba(0.35, 0.25, 0.2, 0.6) }
        ArtStroke { x1: 50.4; y1: 42.5; x2: 48.8; y2: 49; w: 0.6; bend: -0.6; color: Qt.rgba(0.1, 0.08, 0.07, 0.7) }
        ShapePath {
            strokeWidth: 0.45
            strokeColor: art.ink
            fillColor: "#3a1a18"
            startX: 44.5; startY: 52
            PathQuad { x: 55.5; y: 52; controlX: 50; controlY: 58 }
            PathQuad { x: 44.5; y: 52; controlX: 50; controlY: 53.5 }
        }
        ShapePath {
            strokeWidth: -1
            fillColor: "#ede3cf"
            startX: 46; startY: 52.8
            PathLine { x: 48.4; y: 53.2 }
            PathLine { x: 48.2; y: 54.4 }
            PathLine { x: 46.4; y: 53.9 }
            PathMove { x: 51.8; y: 53.2 }
            PathLine { x: 54; y: 52.8 }
            PathLine { x: 53.6; y: 53.9 }
            PathLine { x: 51.9; y: 54.4 }
        }
    }
    // Her bony hand holding out the haws.
    Shape {
        anchors.fill: parent
        ArtStroke { x1: 74; y1: 88; x2: 80; y2: 40; w: 0.9; bend: 0.3; color: "#8a6a44" }
        ArtRings {
            centers: [Qt.point(79.6, 44), Qt.point(79.1, 50), Qt.point(78.6, 56), Qt.point(78.1, 62), Qt.point(77.6, 68)]
            r: 3
            fillColor: "#b8281c"
            strokeColor: "#5e120c"
            strokeWidth: 0.4
        }
        ArtRings {
            centers: [Qt.point(78.6, 42.8), Qt.point(78.1, 48.8), Qt.point(77.6, 54.8), Qt.point(77.1, 60.8), Qt.point(76.6, 66.8)]
            r: 0.9
            fillColor: Qt.rgba(1, 0.85, 0.75, 0.7)
        }
        ShapePath {
            strokeWidth: 0.5
            strokeColor: art.ink
            fillColor: art.skin
            startX: 66; startY: 92
            PathQuad { x: 72; y: 76; controlX: 66; controlY: 80 }
            PathLine { x: 79; y: 74.5 }
            PathQuad { x: 79.5; y: 78.5; controlX: 81; controlY: 76.5 }
            PathLine { x: 76; y: 79.5 }
            PathQuad { x: 78; y: 84; controlX: 79.5; controlY: 82.5 }
            PathQuad { x: 74; y: 92; controlX: 74.5; controlY: 88 }
        }
        ArtStroke { x1: 72.5; y1: 77.6; x2: 78; y2: 76.6; w: 0.35; color: art.ink }
        ArtStroke { x1: 72.8; y1: 80.2; x2: 77; y2: 80.5; w: 0.35; color: art.ink }
        ArtStroke { x1: 73; y1: 82.6; x2: 76.8; y2: 83.2; w: 0.35; color: art.ink }
        ArtStroke { x1: 62; y1: 104; x2: 68; y2: 90; w: 3.5; bend: 0.5; color: "#2a2225" }
    }
}
