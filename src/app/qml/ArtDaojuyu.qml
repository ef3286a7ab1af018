import QtQuick
import QtQuick.Shapes

// 刀锯狱: a saw wheel rising like a sun over mountains of upturned blades, a river of
// cinnabar below and the condemned walking its bank.
ArtCanvas {
    id: art
    ground: "#d9c4a2"
    wash: Qt.rgba(0.5, 0.1, 0.06, 0.9)
    washDepth: 0.8

    // Smoke drifting across the sky.
    Shape {
        anchors.fill: parent
        ArtStroke { x1: -40; y1: 14; x2: 60; y2: 8; w: 7; bend: 2; color: Qt.rgba(0.16, 0.05, 0.04, 0.18) }
        ArtStroke { x1: 40; y1: 4; x2: 140; y2: 12; w: 6; bend: -2; color: Qt.rgba(0.16, 0.05, 0.04, 0.15) }
        ArtStroke { x1: -30; y1: 30; x2: 30; y2: 26; w: 3; bend: 1; color: Qt.rgba(0.16, 0.05, 0.04, 0.14) }
        ArtStroke { x1: 72; y1: 28; x2: 135; y2: 33; w: 3.5; bend: -1; color: Qt.rgba(0.16, 0.05, 0.04, 0.14) }
    }
    // The wheel, dark with heat at its heart.
    Shape {
        anchors.fill: parent
        ArtBlot { cx: 50; cy: 40; r: 46; core: 0.1; color: Qt.rgba(0.75, 0.16, 0.08, 0.55) }
        ArtSawWheel {
            // The gradient paints the disc; an opaque fill colour stays set, as the GL
            // renderer leaves out the fill of a path whose fill colour is transparent.
            cx: 50; cy: 40; r: 25; depth: 4; teeth: 34
            fillGradient: RadialGradient {
                centerX: 50; centerY: 40; focalX: 50; focalY: 40; centerRadius: 29
                GradientStop { position: 0; color: "#5a1710" }
                GradientStop { position: 0.7; color: "#2a0d0a" }
                GradientStop { position: 1; color: "#140807" }
            }
        }
        ArtEllipse { cx: 50; cy: 40; rx: 19; fillColor: "transparent"; strokeColor: Qt.rgba(0.85, 0.35, 0.2, 0.5); strokeWidth: 0.5 }
        ArtEllipse { cx: 50; cy: 40; rx: 4.5; fillColor: "#c0392b" }
        ArtEllipse { cx: 50; cy: 40; rx: 2; fillColor: "#1b0d0a" }
        // Dry rings left by the brush.
        ArtEllipse { cx: 50; cy: 40; rx: 23; fillColor: "transparent"; strokeColor: Qt.rgba(0.05, 0.02, 0.02, 0.5); strokeWidth: 0.8 }
        ArtEllipse { cx: 50; cy: 40; rx: 13; fillColor: "transparent"; strokeColor: Qt.rgba(0.6, 0.2, 0.12, 0.35); strokeWidth: 0.4 }
    }
    // Mist behind the blades.
    Rectangle {
        x: -40; y: 50; width: 180; height: 22
        gradient: Gradient {
            GradientStop { position: 0; color: "transparent" }
            GradientStop { position: 0.6; color: Qt.rgba(0.86, 0.78, 0.66, 0.55) }
            GradientStop { position: 1; color: "transparent" }
        }
    }
    ArtBladeRange { ridge: 66; roll: 4; rise: 14; count: 40; seed: 3; color: Qt.rgba(0.2, 0.13, 0.11, 0.45); glint: Qt.rgba(0.95, 0.85, 0.75, 0.3) }
    Rectangle {
        x: -40; y: 64; width: 180; height: 14
        gradient: Gradient {
            GradientStop { position: 0; color: "transparent" }
            GradientStop { position: 0.7; color: Qt.rgba(0.8, 0.62, 0.5, 0.45) }
            GradientStop { position: 1; color: "transparent" }
        }
    }
    ArtBladeRange { ridge: 78; roll: 5; rise: 20; count: 26; seed: 7; fade: 0.25 }
    // The river and its bank.
    Shape {
        anchors.fill: parent
        ShapePath {
            strokeWidth: -1
            fillGradient: LinearGradient {
                x1: 0; y1: 86; x2: 0; y2: 104
                GradientStop { position: 0; color: "#9c2a1c" }
                GradientStop { position: 1; color: "#4a120c" }
            }
            startX: -40; startY: 90
            PathCurve { x: 10; y: 87 }
            PathCurve { x: 60; y: 92 }
            PathCurve { x: 140; y: 88 }
            PathLine { x: 140; y: 125 }
            PathLine { x: -40; y: 125 }
        }
        ArtStroke { x1: -10; y1: 95; x2: 40; y2: 96; w: 0.6; bend: 0.5; color: Qt.rgba(0.95, 0.6, 0.45, 0.5) }
        ArtStroke { x1: 52; y1: 99; x2: 110; y2: 97; w: 0.5; bend: -0.5; color: Qt.rgba(0.95, 0.6, 0.45, 0.4) }
        ArtStroke { x1: 20; y1: 104; x2: 70; y2: 105; w: 0.5; bend: 0.4; color: Qt.rgba(0.95, 0.6, 0.45, 0.35) }
    }
    // The condemned, small and bowed, on the way in.
    Shape {
        anchors.fill: parent
        ArtEllipse { cx: 24; cy: 82.2; rx: 0.9; fillColor: "#120c0a" }
        ArtStroke { x1: 24; y1: 83; x2: 23.2; y2: 88.5; w: 1.8; bend: -0.3; color: "#120c0a" }
        ArtEllipse { cx: 29; cy: 82.8; rx: 0.8; fillColor: "#120c0a" }
        ArtStroke { x1: 29; y1: 83.5; x2: 28.4; y2: 88.5; w: 1.6; bend: -0.3; color: "#120c0a" }
        ArtEllipse { cx: 33.5; cy: 83.4; rx: 0.7; fillColor: "#120c0a" }
        ArtStroke { x1: 33.5; y1: 84; x2: 33; y2: 88.5; w: 1.4; bend: -0.3; color: "#120c0a" }
        ArtStroke { x1: 10; y1: 88.6; x2: 50; y2: 88.4; w: 0.8; bend: 0.2; color: "#120c0a" }
    }
    // Embers.
    Shape {
        anchors.fill: parent
        ArtEllipse { cx: 14; cy: 30; rx: 0.5; fillColor: "#e0583a" }
        ArtEllipse { cx: 84; cy: 18; rx: 0.6; fillColor: "#e0583a" }
        ArtEllipse { cx: 90; cy: 44; rx: 0.4; fillColor: "#e0583a" }
        ArtEllipse { cx: 8; cy: 52; rx: 0.4; fillColor: "#e0583a" }
        ArtEllipse { cx: 66; cy: 10; rx: 0.35; fillColor: "#e0583a" }
    }
}
