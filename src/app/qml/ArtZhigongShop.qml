import QtQuick
import QtQuick.Shapes

// 志公商店: a lantern-lit stall, its name down a cloth banner, three cards laid out on the
// counter and jars on the shelves behind.
ArtCanvas {
    id: art
    ground: "#dccaa6"
    wash: Qt.rgba(0.35, 0.2, 0.12, 0.55)
    readonly property color ink: "#1b1512"

    Shape {
        anchors.fill: parent
        ArtBlot { cx: 56; cy: 58; r: 46; core: 0.2; color: Qt.rgba(0.98, 0.8, 0.5, 0.35) }
        // The dark inside, shelves and jars.
        ShapePath {
            strokeWidth: -1
            fillGradient: LinearGradient {
                x1: 0; y1: 34; x2: 0; y2: 76
                GradientStop { position: 0; color: "#1a1311" }
                GradientStop { position: 1; color: "#3a2a20" }
            }
            startX: 22; startY: 34
            PathLine { x: 90; y: 34 }
            PathLine { x: 90; y: 76 }
            PathLine { x: 22; y: 76 }
        }
        ShapePath {
            strokeWidth: 0.8
            strokeColor: "#6a4a32"
            fillColor: "transparent"
            startX: 24; startY: 50
            PathLine { x: 88; y: 50 }
            PathMove { x: 24; y: 63 }
            PathLine { x: 88; y: 63 }
        }
        ArtEllipse { cx: 32; cy: 46.5; rx: 2.6; ry: 3.4; fillColor: "#7a5a3c" }
        ArtEllipse { cx: 39; cy: 47; rx: 2; ry: 2.8; fillColor: "#5a6a5c" }
        ArtEllipse { cx: 74; cy: 46.5; rx: 2.8; ry: 3.4; fillColor: "#6a4a6a" }
        ArtEllipse { cx: 82; cy: 47.2; rx: 1.8; ry: 2.6; fillColor: "#7a5a3c" }
        ArtEllipse { cx: 46; cy: 60; rx: 2.4; ry: 2.8; fillColor: "#5a6a5c" }
        ArtEllipse { cx: 62; cy: 60; rx: 3; ry: 2.8; fillColor: "#7a5a3c" }
        ShapePath {
            strokeWidth: -1
            fillColor: "#c9b48f"
            startX: 52; startY: 48
            PathLine { x: 60; y: 48 }
            PathLine { x: 60; y: 50 }
            PathLine { x: 52; y: 50 }
            PathMove { x: 68; y: 61 }
            PathLine { x: 80; y: 61 }
            PathLine { x: 80; y: 63 }
            PathLine { x: 68; y: 63 }
        }
        // Posts and counter.
        ShapePath {
            strokeWidth: -1
            fillColor: "#4a2a1e"
            startX: 20; startY: 30
            PathLine { x: 24; y: 30 }
            PathLine { x: 24; y: 92 }
            PathLine { x: 20; y: 92 }
            PathMove { x: 88; y: 30 }
            PathLine { x: 92; y: 30 }
            PathLine { x: 92; y: 92 }
            PathLine { x: 88; y: 92 }
        }
        ShapePath {
            strokeWidth: -1
            fillGradient: LinearGradient {
                x1: 0; y1: 74; x2: 0; y2: 92
                GradientStop { position: 0; color: "#8a5a36" }
                GradientStop { position: 1; color: "#4a2e1c" }
            }
            startX: 16; startY: 76
            PathLine { x: 96; y: 76 }
            PathLine { x: 96; y: 92 }
            PathLine { x: 16; y: 92 }
        }
        ArtStroke { x1: 16; y1: 76; x2: 96; y2: 76; w: 1; color: "#2a1a10" }
        // Three cards face down, waiting.
        ShapePath {
            strokeWidth: 0.4
            strokeColor: "#d6a64a"
            fillColor: "#8e2418"
            startX: 40; startY: 66
            PathLine { x: 47; y: 66 }
            PathLine { x: 47; y: 76 }
            PathLine { x: 40; y: 76 }
            PathLine { x: 40; y: 66 }
            PathMove { x: 52; y: 65 }
            PathLine { x: 59; y: 65 }
            PathLine { x: 59; y: 76 }
            PathLine { x: 52; y: 76 }
            PathLine { x: 52; y: 65 }
            PathMove { x: 64; y: 66 }
            PathLine { x: 71; y: 66 }
            PathLine { x: 71; y: 76 }
            PathLine { x: 64; y: 76 }
            PathLine { x: 64; y: 66 }
        }
        ArtRings {
            centers: [Qt.point(43.5, 71), Qt.point(55.5, 70.5), Qt.point(67.5, 71)]
            r: 1.6
            fillColor: "transparent"
            strokeColor: "#d6a64a"
            strokeWidth: 0.35
        }
        ArtRings {
            centers: [Qt.point(78, 75), Qt.point(80.5, 75.4), Qt.point(79.2, 74.2)]
            r: 1.3
            fillColor: "#d6a64a"
            strokeColor: "#6a4a20"
            strokeWidth: 0.25
        }
        // Awning with its scalloped valance.
        ShapePath {
            strokeWidth: -1
            fillColor: "#7e1f16"
            PathPolyline {
                path: {
                    const p = [Qt.point(12, 24), Qt.point(100, 24), Qt.point(100, 32)]
                    for (let i = 0; i < 11; ++i) {
                        const x0 = 100 - i * 8
                        for (let k = 0; k <= 6; ++k) {
                            const a = Math.PI * k / 6
                            p.push(Qt.point(x0 - 4 + 4 * Math.cos(a), 32 + 2.6 * Math.sin(a)))
                        }
                    }
                    p.push(Qt.point(12, 32))
                    return p
                }
            }
        }
        ArtStroke { x1: 10; y1: 24; x2: 102; y2: 24; w: 1.6; color: "#2a1a10" }
        ShapePath {
            strokeWidth: 0.3
            strokeColor: "#d6a64a"
            fillColor: "transparent"
            startX: 12; startY: 29
            PathLine { x: 100; y: 29 }
        }
    }
    // Lanterns and their glow.
    Shape {
        anchors.fill: parent
        ArtBlot { cx: 30; cy: 42; r: 10; core: 0.1; color: Qt.rgba(1, 0.6, 0.3, 0.45) }
        ArtBlot { cx: 82; cy: 42; r: 10; core: 0.1; color: Qt.rgba(1, 0.6, 0.3, 0.45) }
        ArtStroke { x1: 30; y1: 32; x2: 30; y2: 37; w: 0.3; color: "#2a1a10" }
        ArtStroke { x1: 82; y1: 32; x2: 82; y2: 37; w: 0.3; color: "#2a1a10" }
        ArtEllipse { cx: 30; cy: 42; rx: 4.2; ry: 5; fillColor: "#d0402c" }
        ArtEllipse { cx: 82; cy: 42; rx: 4.2; ry: 5; fillColor: "#d0402c" }
        ArtEllipse { cx: 30; cy: 42; rx: 1.8; ry: 5; fillColor: "transparent"; strokeColor: "#8e2418"; strokeWidth: 0.3 }
        ArtEllipse { cx: 82; cy: 42; rx: 1.8; ry: 5; fillColor: "transparent"; strokeColor: "#8e2418"; strokeWidth: 0.3 }
        ShapePath {
            strokeWidth: -1
            fillColor: "#2a1a10"
            startX: 28; startY: 36.6
            PathLine { x: 32; y: 36.6 }
            PathLine { x: 32; y: 37.8 }
            PathLine { x: 28; y: 37.8 }
            PathMove { x: 28; y: 46.4 }
            PathLine { x: 32; y: 46.4 }
            PathLine { x: 32; y: 47.6 }
            PathLine { x: 28; y: 47.6 }
            PathMove { x: 80; y: 36.6 }
            PathLine { x: 84; y: 36.6 }
            PathLine { x: 84; y: 37.8 }
            PathLine { x: 80; y: 37.8 }
            PathMove { x: 80; y: 46.4 }
            PathLine { x: 84; y: 46.4 }
            PathLine { x: 84; y: 47.6 }
            PathLine { x: 80; y: 47.6 }
        }
        ArtStroke { x1: 30; y1: 47.6; x2: 30; y2: 51.5; w: 0.5; color: "#d6a64a" }
        ArtStroke { x1: 82; y1: 47.6; x2: 82; y2: 51.5; w: 0.5; color: "#d6a64a" }
        // The banner's pole.
        ArtStroke { x1: -6; y1: 14; x2: 16; y2: 14; w: 0.9; color: "#2a1a10" }
    }
    Rectangle {
        x: 3; y: 15; width: 9; height: 44
        color: "#ece2ca"
        border.color: "#8e2418"; border.width: 0.5
        ArtText {
            anchors.centerIn: parent
            text: "志公商店"
            vertical: true
            bold: true
            size: 6.4
        }
    }
    Shape {
        anchors.fill: parent
        ShapePath {
            strokeWidth: -1
            fillColor: "#ece2ca"
            startX: 3; startY: 59
            PathLine { x: 12; y: 59 }
            PathLine { x: 10; y: 63 }
            PathLine { x: 7.5; y: 60.5 }
            PathLine { x: 5; y: 63 }
        }
    }
}
