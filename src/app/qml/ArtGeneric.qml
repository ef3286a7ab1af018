import QtQuick
import QtQuick.Shapes

// For a picture the game has not drawn yet: far peaks in mist, a moon, a boat on still water.
ArtCanvas {
    id: art
    ground: "#e4dac4"
    wash: Qt.rgba(0.3, 0.3, 0.3, 0.3)

    Shape {
        anchors.fill: parent
        ArtEllipse { cx: 70; cy: 24; rx: 6; fillColor: Qt.rgba(0.97, 0.94, 0.86, 0.9); strokeColor: Qt.rgba(0.5, 0.48, 0.44, 0.3); strokeWidth: 0.3 }
        ShapePath {
            strokeWidth: -1
            fillGradient: LinearGradient {
                x1: 0; y1: 30; x2: 0; y2: 68
                GradientStop { position: 0; color: Qt.rgba(0.25, 0.24, 0.23, 0.5) }
                GradientStop { position: 1; color: Qt.rgba(0.25, 0.24, 0.23, 0) }
            }
            startX: -40; startY: 68
            PathCurve { x: -16; y: 46 }
            PathCurve { x: 6; y: 54 }
            PathCurve { x: 28; y: 30 }
            PathCurve { x: 46; y: 50 }
            PathCurve { x: 60; y: 44 }
            PathCurve { x: 92; y: 58 }
            PathCurve { x: 116; y: 40 }
            PathCurve { x: 140; y: 56 }
            PathLine { x: 140; y: 68 }
        }
        ShapePath {
            strokeWidth: -1
            fillGradient: LinearGradient {
                x1: 0; y1: 46; x2: 0; y2: 74
                GradientStop { position: 0; color: Qt.rgba(0.12, 0.11, 0.1, 0.75) }
                GradientStop { position: 1; color: Qt.rgba(0.12, 0.11, 0.1, 0) }
            }
            startX: -40; startY: 74
            PathCurve { x: -26; y: 60 }
            PathCurve { x: -4; y: 66 }
            PathCurve { x: 14; y: 48 }
            PathCurve { x: 30; y: 64 }
            PathCurve { x: 44; y: 74 }
            PathMove { x: 64; y: 74 }
            PathCurve { x: 84; y: 58 }
            PathCurve { x: 100; y: 62 }
            PathCurve { x: 118; y: 50 }
            PathCurve { x: 140; y: 64 }
            PathLine { x: 140; y: 74 }
        }
        // Still water and the boat on it.
        ArtStroke { x1: 10; y1: 80; x2: 44; y2: 80; w: 0.3; color: Qt.rgba(0.2, 0.2, 0.2, 0.4) }
        ArtStroke { x1: 56; y1: 84; x2: 96; y2: 84; w: 0.3; color: Qt.rgba(0.2, 0.2, 0.2, 0.35) }
        ArtStroke { x1: 24; y1: 90; x2: 70; y2: 90; w: 0.3; color: Qt.rgba(0.2, 0.2, 0.2, 0.3) }
        ArtStroke { x1: 38; y1: 76; x2: 56; y2: 76; w: 1.6; bend: 0.6; color: "#1b1512" }
        ArtStroke { x1: 50; y1: 66; x2: 50.6; y2: 75.6; w: 0.3; color: "#1b1512" }
        ArtEllipse { cx: 46; cy: 73.6; rx: 1; fillColor: "#1b1512" }
        ArtStroke { x1: 45.4; y1: 74; x2: 45; y2: 75.8; w: 1.2; color: "#1b1512" }
    }
}
