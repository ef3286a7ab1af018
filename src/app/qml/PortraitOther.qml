import QtQuick
import QtQuick.Shapes

// Whoever else speaks in the dialogue window: an old keeper under a wide straw hat, his face
// in its shadow but for two glints and a grey beard, a lantern held out towards the player.
ArtCanvas {
    id: art
    objectName: "portrait_other"
    ground: "#d6c9ad"
    wash: Qt.rgba(0.2, 0.16, 0.14, 0.65)
    washDepth: 0.9
    zoom: 1.2
    focusY: 54
    seal: ""
    readonly property color ink: "#1b1512"

    Shape {
        anchors.fill: parent
        ArtBlot { cx: 24; cy: 74; r: 30; core: 0.1; color: Qt.rgba(1, 0.72, 0.38, 0.45) }
    }
    // A dark robe, and the face below the hat in shadow.
    Shape {
        anchors.fill: parent
        ShapePath {
            strokeWidth: -1
            fillGradient: LinearGradient {
                x1: 0; y1: 56; x2: 0; y2: 118
                GradientStop { position: 0; color: "#3a322e" }
                GradientStop { position: 1; color: "#1a1614" }
            }
            startX: 10; startY: 120
            PathCubic { x: 42; y: 58; control1X: 12; control1Y: 76; control2X: 24; control2Y: 60 }
            PathLine { x: 58; y: 58 }
            PathCubic { x: 90; y: 120; control1X: 76; control1Y: 60; control2X: 88; control2Y: 76 }
        }
        ArtStroke { x1: 10; y1: 118; x2: 38; y2: 60; w: 1.8; bend: -3; color: art.ink }
        ArtStroke { x1: 90; y1: 118; x2: 62; y2: 60; w: 1.8; bend: 3; color: art.ink }
        ArtStroke { x1: 30; y1: 100; x2: 36; y2: 76; w: 0.8; bend: -0.8; color: Qt.rgba(0.9, 0.65, 0.35, 0.35) }
        ShapePath {
            strokeWidth: -1
            fillGradient: LinearGradient {
                x1: 0; y1: 36; x2: 0; y2: 58
                GradientStop { position: 0; color: "#241d1a" }
                GradientStop { position: 1; color: "#6a5240" }
            }
            startX: 40; startY: 36
            PathCubic { x: 50; y: 57; control1X: 40; control1Y: 50; control2X: 45; control2Y: 57 }
            PathCubic { x: 60; y: 36; control1X: 55; control1Y: 57; control2X: 60; control2Y: 50 }
        }
        // Two glints under the brim.
        ArtStroke { x1: 43.8; y1: 40.6; x2: 46.8; y2: 40.4; w: 0.4; bend: 0.3; color: "#e8c68a" }
        ArtStroke { x1: 53.2; y1: 40.4; x2: 56.2; y2: 40.6; w: 0.4; bend: 0.3; color: "#e8c68a" }
    }
    // A long grey beard.
    Shape {
        anchors.fill: parent
        ArtStrands {
            fillColor: "#cfc8bb"
            strokes: [
                { x1: 44, y1: 47, x2: 44, y2: 70, w: 1.6, bend: 1.2 },
                { x1: 47, y1: 48, x2: 47.5, y2: 76, w: 1.8, bend: 0.8 },
                { x1: 50, y1: 48.5, x2: 50.5, y2: 80, w: 2, bend: -0.4 },
                { x1: 53, y1: 48, x2: 53, y2: 75, w: 1.8, bend: -0.9 },
                { x1: 56, y1: 47, x2: 55.5, y2: 69, w: 1.6, bend: -1.2 },
                { x1: 45, y1: 46, x2: 49.5, y2: 48, w: 1, bend: -0.5 },
                { x1: 55, y1: 46, x2: 50.5, y2: 48, w: 1, bend: 0.5 }
            ]
        }
        ArtStrands {
            fillColor: Qt.rgba(0.55, 0.5, 0.45, 0.6)
            strokes: [
                { x1: 46, y1: 52, x2: 46.4, y2: 72, w: 0.3, bend: 0.8 },
                { x1: 50, y1: 53, x2: 50.2, y2: 76, w: 0.3, bend: -0.3 },
                { x1: 54, y1: 52, x2: 53.6, y2: 71, w: 0.3, bend: -0.8 }
            ]
        }
    }
    // The straw hat.
    Shape {
        anchors.fill: parent
        ShapePath {
            strokeWidth: -1
            fillGradient: LinearGradient {
                x1: 0; y1: 20; x2: 0; y2: 38
                GradientStop { position: 0; color: "#a08658" }
                GradientStop { position: 1; color: "#5a4630" }
            }
            startX: 50; startY: 19
            PathQuad { x: 80; y: 36; controlX: 62; controlY: 30 }
            PathQuad { x: 50; y: 38.5; controlX: 66; controlY: 39.5 }
            PathQuad { x: 20; y: 36; controlX: 34; controlY: 39.5 }
            PathQuad { x: 50; y: 19; controlX: 38; controlY: 30 }
        }
        ShapePath {
            strokeWidth: 0.3
            strokeColor: Qt.rgba(0.2, 0.15, 0.1, 0.6)
            fillColor: "transparent"
            PathMultiline {
                paths: {
                    const p = []
                    for (let i = -5; i <= 5; ++i)
                        p.push([Qt.point(50, 20), Qt.point(50 + i * 5.6, 37.5 - Math.abs(i) * 0.25)])
                    return p
                }
            }
        }
        ArtStroke { x1: 20; y1: 36; x2: 80; y2: 36; w: 0.9; bend: 1.2; color: "#2a2016" }
    }
    // The lantern held out on its pole.
    Shape {
        anchors.fill: parent
        ArtStroke { x1: 40; y1: 84; x2: 18; y2: 60; w: 0.9; bend: 0.4; color: "#2a2016" }
        ArtStroke { x1: 19; y1: 61; x2: 19; y2: 66; w: 0.25; color: "#2a2016" }
        ArtBlot { cx: 19; cy: 72; r: 11; core: 0.15; color: Qt.rgba(1, 0.8, 0.45, 0.6) }
        ArtEllipse { cx: 19; cy: 72; rx: 4; ry: 5.4; fillColor: "#f0d9a8"; strokeColor: "#6a4a20"; strokeWidth: 0.35 }
        ArtEllipse { cx: 19; cy: 72; rx: 1.7; ry: 5.4; fillColor: "transparent"; strokeColor: Qt.rgba(0.45, 0.3, 0.15, 0.5); strokeWidth: 0.3 }
        ShapePath {
            strokeWidth: -1
            fillColor: "#2a2016"
            startX: 16.6; startY: 66
            PathLine { x: 21.4; y: 66 }
            PathLine { x: 21.4; y: 67.2 }
            PathLine { x: 16.6; y: 67.2 }
            PathMove { x: 16.6; y: 76.8 }
            PathLine { x: 21.4; y: 76.8 }
            PathLine { x: 21.4; y: 78 }
            PathLine { x: 16.6; y: 78 }
        }
        ArtEllipse { cx: 40.5; cy: 84.5; rx: 3.2; ry: 2.6; fillColor: "#8a6a4c"; strokeColor: art.ink; strokeWidth: 0.4 }
    }
}
