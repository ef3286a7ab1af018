import QtQuick
import QtQuick.Shapes

// 天道棋壹: a board of nine cells by nine afloat on cloud under the night sky, a game half played
// on it, and the stars above laid out on the same lines.
ArtCanvas {
    id: art
    ground: "#d9d2c0"
    wash: Qt.rgba(0.1, 0.12, 0.2, 0.9)
    washDepth: 0.95

    // The board's plane seen in depth: u across from -1 to 1, v from near 0 to far 1.
    function at(u, v) {
        const z = 1 + 0.8 * v
        return Qt.point(50 + 42 * u / z, 30 + 48 / z)
    }
    function grid() {
        const p = []
        for (let i = 0; i < 10; ++i) {
            const t = 0.06 + 0.88 * i / 9
            p.push([at(-0.94, t), at(0.94, t)])
            p.push([at(-0.94 + 1.88 * i / 9, 0.06), at(-0.94 + 1.88 * i / 9, 0.94)])
        }
        return p
    }
    // Stones by cell: [column, row] from the near left corner.
    readonly property var blackStones: [[2, 2], [3, 3], [5, 2], [4, 5], [6, 6], [2, 6]]
    readonly property var whiteStones: [[3, 2], [4, 3], [5, 4], [2, 5], [6, 3], [5, 6]]
    function stones(list) {
        return list.map(c => at(-0.94 + 1.88 * c[0] / 9, 0.06 + 0.88 * c[1] / 9))
    }

    // Stars, and the lines that join them.
    Shape {
        anchors.fill: parent
        ShapePath {
            strokeWidth: 0.2
            strokeColor: Qt.rgba(0.85, 0.82, 0.72, 0.45)
            fillColor: "transparent"
            PathMultiline {
                paths: [[Qt.point(12, 12), Qt.point(24, 20), Qt.point(34, 14), Qt.point(44, 22)],
                        [Qt.point(62, 10), Qt.point(70, 18), Qt.point(84, 14), Qt.point(88, 26)],
                        [Qt.point(70, 18), Qt.point(74, 30)],
                        [Qt.point(-14, 30), Qt.point(-4, 22), Qt.point(6, 34)],
                        [Qt.point(104, 20), Qt.point(116, 30), Qt.point(126, 18)]]
            }
        }
        ArtRings {
            centers: [Qt.point(12, 12), Qt.point(24, 20), Qt.point(34, 14), Qt.point(44, 22), Qt.point(62, 10),
                      Qt.point(70, 18), Qt.point(84, 14), Qt.point(88, 26), Qt.point(74, 30), Qt.point(-14, 30),
                      Qt.point(-4, 22), Qt.point(6, 34), Qt.point(104, 20), Qt.point(116, 30), Qt.point(126, 18)]
            r: 0.7
            fillColor: "#f2ead6"
        }
        ArtRings {
            centers: [Qt.point(52, 6), Qt.point(18, 40), Qt.point(94, 40), Qt.point(30, 4), Qt.point(80, 4),
                      Qt.point(56, 30), Qt.point(-20, 10), Qt.point(120, 44), Qt.point(4, 48), Qt.point(98, 8)]
            r: 0.35
            fillColor: Qt.rgba(0.95, 0.92, 0.84, 0.8)
        }
        ArtBlot { cx: 50; cy: 40; r: 40; core: 0.1; color: Qt.rgba(0.8, 0.78, 0.7, 0.25) }
    }
    // Cloud under the board.
    Shape {
        anchors.fill: parent
        ArtCloud { left: -30; y: 88; span: 70; bumps: 6; puff: 5 }
        ArtCloud { left: 56; y: 86; span: 76; bumps: 6; puff: 6 }
    }
    // The board: its edge, its face, its lines, its stones.
    Shape {
        anchors.fill: parent
        ShapePath {
            strokeWidth: -1
            fillColor: "#6e4a2a"
            startX: 8; startY: 78
            PathLine { x: 92; y: 78 }
            PathLine { x: 92; y: 82 }
            PathLine { x: 8; y: 82 }
        }
        ShapePath {
            strokeWidth: -1
            fillGradient: LinearGradient {
                x1: 0; y1: 56; x2: 0; y2: 78
                GradientStop { position: 0; color: "#b68c56" }
                GradientStop { position: 1; color: "#dcb77e" }
            }
            startX: 8; startY: 78
            PathLine { x: 92; y: 78 }
            PathLine { x: 73.3; y: 56.7 }
            PathLine { x: 26.7; y: 56.7 }
        }
        ShapePath {
            strokeWidth: 0.22
            strokeColor: "#3a2616"
            fillColor: "transparent"
            PathMultiline { paths: art.grid() }
        }
        ArtRings {
            centers: art.stones(art.blackStones)
            r: 1.6
            squash: 0.6
            fillColor: "#141110"
        }
        ArtRings {
            centers: art.stones(art.whiteStones)
            r: 1.6
            squash: 0.6
            fillColor: "#f1ebdd"
            strokeColor: "#6a5a48"
            strokeWidth: 0.2
        }
    }
    Shape {
        anchors.fill: parent
        ArtCloud { left: -40; y: 96; span: 90; bumps: 7; puff: 5 }
        ArtCloud { left: 44; y: 100; span: 96; bumps: 7; puff: 6 }
    }
}
