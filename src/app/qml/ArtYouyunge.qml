import QtQuick
import QtQuick.Shapes

// 游云阁: a three-storeyed tower on a lone peak, clouds wandering round its feet, two cranes
// going by.
ArtCanvas {
    id: art
    ground: "#e4dcc8"
    wash: Qt.rgba(0.33, 0.42, 0.5, 0.5)
    washDepth: 0.85

    Shape {
        anchors.fill: parent
        ArtEllipse { cx: 24; cy: 22; rx: 7; fillColor: Qt.rgba(0.97, 0.93, 0.84, 0.85) }
        // Far peaks.
        ShapePath {
            strokeWidth: -1
            fillGradient: LinearGradient {
                x1: 0; y1: 44; x2: 0; y2: 80
                GradientStop { position: 0; color: Qt.rgba(0.32, 0.38, 0.44, 0.45) }
                GradientStop { position: 1; color: Qt.rgba(0.32, 0.38, 0.44, 0) }
            }
            startX: -40; startY: 80
            PathCurve { x: -18; y: 56 }
            PathCurve { x: 0; y: 64 }
            PathCurve { x: 16; y: 46 }
            PathCurve { x: 30; y: 62 }
            PathCurve { x: 84; y: 60 }
            PathCurve { x: 104; y: 44 }
            PathCurve { x: 140; y: 64 }
            PathLine { x: 140; y: 80 }
        }
        // The peak under the tower, dark at its head, lost in cloud below.
        ShapePath {
            strokeWidth: -1
            fillGradient: LinearGradient {
                x1: 0; y1: 64; x2: 0; y2: 100
                GradientStop { position: 0; color: "#26221f" }
                GradientStop { position: 1; color: Qt.rgba(0.15, 0.13, 0.12, 0) }
            }
            startX: 38; startY: 104
            PathCubic { x: 48; y: 66; control1X: 44; control1Y: 92; control2X: 42; control2Y: 72 }
            PathLine { x: 66; y: 65 }
            PathCubic { x: 76; y: 104; control1X: 72; control1Y: 72; control2X: 70; control2Y: 92 }
        }
        ArtStroke { x1: 50; y1: 70; x2: 46; y2: 84; w: 0.6; bend: -0.6; color: Qt.rgba(0.8, 0.78, 0.72, 0.35) }
        ArtStroke { x1: 62; y1: 70; x2: 66; y2: 86; w: 0.6; bend: 0.6; color: Qt.rgba(0.8, 0.78, 0.72, 0.35) }
    }
    // The tower, storey on storey.
    Shape {
        anchors.fill: parent
        ShapePath {
            strokeWidth: -1
            fillColor: "#6b3a2a"
            startX: 49; startY: 56
            PathLine { x: 65; y: 56 }
            PathLine { x: 65; y: 66 }
            PathLine { x: 49; y: 66 }
            PathMove { x: 51; y: 45 }
            PathLine { x: 63; y: 45 }
            PathLine { x: 63; y: 53 }
            PathLine { x: 51; y: 53 }
            PathMove { x: 53; y: 35 }
            PathLine { x: 61; y: 35 }
            PathLine { x: 61; y: 42 }
            PathLine { x: 53; y: 42 }
        }
        ShapePath {
            strokeWidth: -1
            fillColor: Qt.rgba(0.95, 0.85, 0.6, 0.85)
            startX: 55; startY: 59
            PathLine { x: 59; y: 59 }
            PathLine { x: 59; y: 66 }
            PathLine { x: 55; y: 66 }
            PathMove { x: 55.5; y: 47.5 }
            PathLine { x: 58.5; y: 47.5 }
            PathLine { x: 58.5; y: 51 }
            PathLine { x: 55.5; y: 51 }
        }
        ArtEaves { cx: 57; top: 52.5; eave: 57; ridge: 6; reach: 13 }
        ArtEaves { cx: 57; top: 42; eave: 46; ridge: 5; reach: 10.5 }
        ArtEaves { cx: 57; top: 30; eave: 36; ridge: 1; reach: 8.5 }
        ArtStroke { x1: 57; y1: 24; x2: 57; y2: 30.5; w: 0.6; color: "#1d1917" }
        ArtEllipse { cx: 57; cy: 25.5; rx: 0.9; fillColor: "#c0392b" }
    }
    // Clouds wandering through.
    Shape {
        anchors.fill: parent
        ArtCloud { left: 20; y: 74; span: 40; bumps: 5; puff: 4.5 }
        ArtCloud { left: 58; y: 80; span: 46; bumps: 5; puff: 5 }
        ArtCloud { left: -36; y: 88; span: 60; bumps: 6; puff: 6 }
        ArtCloud { left: 80; y: 62; span: 52; bumps: 5; puff: 3.5; fillColor: Qt.rgba(0.97, 0.96, 0.92, 0.7) }
        ArtCloud { left: 10; y: 98; span: 100; bumps: 9; puff: 6 }
        ArtStroke { x1: 24; y1: 74.4; x2: 58; y2: 74.6; w: 0.3; bend: 0.8; color: Qt.rgba(0.45, 0.5, 0.55, 0.45) }
        ArtStroke { x1: 62; y1: 80.4; x2: 102; y2: 80.6; w: 0.3; bend: 0.8; color: Qt.rgba(0.45, 0.5, 0.55, 0.45) }
        ArtStroke { x1: 14; y1: 98.4; x2: 106; y2: 98.6; w: 0.35; bend: 1; color: Qt.rgba(0.45, 0.5, 0.55, 0.4) }
    }
    // Two cranes.
    Shape {
        anchors.fill: parent
        ArtStroke { x1: 80; y1: 26; x2: 84; y2: 24; w: 0.5; bend: 0.6; color: "#1d1917" }
        ArtStroke { x1: 84; y1: 24; x2: 88; y2: 25.5; w: 0.5; bend: 0.6; color: "#1d1917" }
        ArtStroke { x1: 88; y1: 31; x2: 91; y2: 29.6; w: 0.4; bend: 0.5; color: "#1d1917" }
        ArtStroke { x1: 91; y1: 29.6; x2: 94; y2: 30.6; w: 0.4; bend: 0.5; color: "#1d1917" }
    }
}
