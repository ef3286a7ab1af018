import QtQuick
import QtQuick.Shapes

// 刀锯坊: the saw-makers' hall, its name on the board over the door, the inscription down its
// pillars, saws on the wall inside, and the wind blowing shavings out of it.
ArtCanvas {
    id: art
    ground: "#e2d3b3"
    wash: Qt.rgba(0.35, 0.3, 0.27, 0.45)

    ArtBladeRange { ridge: 58; roll: 3; rise: 10; count: 44; seed: 11; color: Qt.rgba(0.25, 0.2, 0.18, 0.3); glint: "transparent"; fade: 0 }

    // Plinth, walls and the dark open front.
    Shape {
        anchors.fill: parent
        ShapePath {
            strokeWidth: -1
            fillColor: "#8d8272"
            startX: 6; startY: 86
            PathLine { x: 94; y: 86 }
            PathLine { x: 97; y: 91 }
            PathLine { x: 3; y: 91 }
        }
        ShapePath {
            strokeWidth: -1
            fillColor: "#cdbb98"
            startX: 12; startY: 34
            PathLine { x: 88; y: 34 }
            PathLine { x: 88; y: 86 }
            PathLine { x: 12; y: 86 }
        }
        ShapePath {
            strokeWidth: -1
            fillGradient: LinearGradient {
                x1: 0; y1: 46; x2: 0; y2: 86
                GradientStop { position: 0; color: "#0f0c0b" }
                GradientStop { position: 1; color: "#2b211c" }
            }
            startX: 23; startY: 46
            PathLine { x: 77; y: 46 }
            PathLine { x: 77; y: 86 }
            PathLine { x: 23; y: 86 }
        }
    }
    // Saws hung on the back wall, a log on the trestle.
    Shape {
        anchors.fill: parent
        // A two-man saw: a long toothed blade between two upright handles.
        ShapePath {
            strokeWidth: -1
            fillColor: "#9a8f80"
            PathPolyline {
                path: {
                    const p = [Qt.point(29, 53), Qt.point(53, 53)]
                    for (let x = 53; x >= 29; x -= 1.5)
                        p.push(Qt.point(x, 56.2), Qt.point(x - 0.75, 57.6))
                    return p
                }
            }
        }
        ShapePath {
            strokeWidth: 1.2
            strokeColor: "#5b4534"
            fillColor: "transparent"
            capStyle: ShapePath.RoundCap
            startX: 28.5; startY: 49
            PathLine { x: 28.5; y: 59 }
            PathMove { x: 53.5; y: 49 }
            PathLine { x: 53.5; y: 59 }
        }
        ArtSawWheel { cx: 62; cy: 57; r: 6; depth: 1.3; teeth: 22; fillColor: "#6e6254" }
        ArtEllipse { cx: 62; cy: 57; rx: 1.2; fillColor: "#0f0c0b" }
        ShapePath {
            strokeWidth: 1.2
            strokeColor: "#5b4534"
            fillColor: "transparent"
            startX: 30; startY: 85
            PathLine { x: 34; y: 76 }
            PathLine { x: 38; y: 85 }
            PathMove { x: 62; y: 85 }
            PathLine { x: 66; y: 76 }
            PathLine { x: 70; y: 85 }
        }
        ShapePath {
            strokeWidth: -1
            fillColor: "#9a7452"
            startX: 26; startY: 73
            PathLine { x: 74; y: 72 }
            PathLine { x: 74; y: 77 }
            PathLine { x: 26; y: 78 }
        }
        ArtEllipse { cx: 74; cy: 74.5; rx: 1.6; ry: 2.5; fillColor: "#c9a57c"; strokeColor: "#5b4534"; strokeWidth: 0.3 }
        // The cut half made, and its dust.
        ShapePath {
            strokeWidth: -1
            fillColor: "#0f0c0b"
            startX: 49; startY: 72.2
            PathLine { x: 51; y: 72.1 }
            PathLine { x: 50.4; y: 75.2 }
            PathLine { x: 49.6; y: 75.2 }
        }
        ShapePath {
            strokeWidth: -1
            fillColor: "#c9a57c"
            startX: 45; startY: 86
            PathQuad { x: 55; y: 86; controlX: 50; controlY: 82.5 }
        }
    }
    // Pillars with the inscription.
    Rectangle { x: 16; y: 36; width: 7; height: 50; color: "#5e2a1f" }
    Rectangle { x: 77; y: 36; width: 7; height: 50; color: "#5e2a1f" }
    Repeater {
        model: [{ x: 17.2, text: "偷工减料欺上瞒下" }, { x: 78.2, text: "买卖不公皆入此地" }]
        Rectangle {
            required property var modelData
            x: modelData.x; y: 46; width: 4.6; height: 38
            color: "#e8dcc2"
            border.color: "#2a1d16"; border.width: 0.3
            ArtText {
                anchors.centerIn: parent
                text: parent.modelData.text
                vertical: true
                size: 3.1
            }
        }
    }
    // Beam, roof and the name board.
    Rectangle { x: 10; y: 33; width: 80; height: 4; color: "#3a2a22" }
    Shape {
        anchors.fill: parent
        ShapePath {
            strokeWidth: -1
            fillGradient: LinearGradient {
                x1: 0; y1: 14; x2: 0; y2: 34
                GradientStop { position: 0; color: "#2a2523" }
                GradientStop { position: 1; color: "#121010" }
            }
            startX: 24; startY: 16
            PathLine { x: 76; y: 16 }
            PathQuad { x: 99; y: 28; controlX: 84; controlY: 30 }
            PathQuad { x: 50; y: 34; controlX: 80; controlY: 34 }
            PathQuad { x: 1; y: 28; controlX: 20; controlY: 34 }
            PathQuad { x: 24; y: 16; controlX: 16; controlY: 30 }
        }
        ShapePath {
            strokeWidth: 0.35
            strokeColor: Qt.rgba(0.75, 0.7, 0.62, 0.35)
            fillColor: "transparent"
            PathMultiline {
                paths: {
                    const p = []
                    for (let x = 28; x <= 72; x += 4)
                        p.push([Qt.point(x, 17), Qt.point(x + (x - 50) * 0.35, 32.5)])
                    return p
                }
            }
        }
        ArtStroke { x1: 20; y1: 16; x2: 80; y2: 16; w: 2.2; color: "#0d0b0a" }
        ArtStroke { x1: 18; y1: 13; x2: 23; y2: 16.5; w: 1.6; bend: 1; color: "#0d0b0a" }
        ArtStroke { x1: 82; y1: 13; x2: 77; y2: 16.5; w: 1.6; bend: -1; color: "#0d0b0a" }
    }
    Rectangle {
        x: 34; y: 37.5; width: 32; height: 8.5
        color: "#2a1a14"
        border.color: Theme.gold; border.width: 0.6
        ArtText {
            anchors.centerIn: parent
            text: "刀锯坊"
            color: Theme.paper
            bold: true
            size: 5.6
            spacing: 1.2
        }
    }
    // Wind, and the shavings it carries.
    Shape {
        anchors.fill: parent
        ArtStroke { x1: -28; y1: 66; x2: 2; y2: 62; w: 0.45; bend: 1.2; color: Qt.rgba(0.2, 0.16, 0.13, 0.45) }
        ArtStroke { x1: 2; y1: 62; x2: 4; y2: 57; w: 0.4; bend: 1.6; color: Qt.rgba(0.2, 0.16, 0.13, 0.45) }
        ArtStroke { x1: -20; y1: 74; x2: 6; y2: 72; w: 0.35; bend: 0.8; color: Qt.rgba(0.2, 0.16, 0.13, 0.35) }
        ArtStroke { x1: 96; y1: 64; x2: 126; y2: 60; w: 0.45; bend: 1.2; color: Qt.rgba(0.2, 0.16, 0.13, 0.45) }
        ArtStroke { x1: 126; y1: 60; x2: 128; y2: 55; w: 0.4; bend: 1.6; color: Qt.rgba(0.2, 0.16, 0.13, 0.45) }
        ArtStroke { x1: 100; y1: 72; x2: 124; y2: 70; w: 0.35; bend: 0.8; color: Qt.rgba(0.2, 0.16, 0.13, 0.35) }
        ArtStroke { x1: 84; y1: 88; x2: 88; y2: 86; w: 0.6; bend: 0.8; color: "#b08a5e" }
        ArtStroke { x1: 92; y1: 80; x2: 95.5; y2: 79; w: 0.6; bend: -0.8; color: "#b08a5e" }
        ArtStroke { x1: 99; y1: 84; x2: 102; y2: 82; w: 0.5; bend: 0.8; color: "#b08a5e" }
        ArtStroke { x1: 8; y1: 88; x2: 11; y2: 87; w: 0.5; bend: -0.8; color: "#b08a5e" }
    }
}
