import QtQuick
import QtQuick.Shapes

// The rim of a circular saw around (cx, cy): teeth rising to depth beyond r, all leaning one
// way, so the wheel reads as turning.
ShapePath {
    id: wheel
    property real cx
    property real cy
    property real r: 20
    property real depth: 3
    property int teeth: 30

    readonly property var points: {
        const p = []
        const t = 2 * Math.PI / teeth
        for (let i = 0; i <= teeth; ++i) {
            const a = i * t
            p.push(Qt.point(cx + r * Math.cos(a), cy + r * Math.sin(a)))
            if (i < teeth) {
                const b = a + t * 0.85
                p.push(Qt.point(cx + (r + depth) * Math.cos(b), cy + (r + depth) * Math.sin(b)))
            }
        }
        return p
    }

    strokeWidth: -1
    fillColor: "#1b1512"
    startX: cx + r; startY: cy
    PathPolyline { path: wheel.points }
}
