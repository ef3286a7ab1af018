import QtQuick
import QtQuick.Shapes

// A bank of cloud: a scalloped crown of bumps over a flat, softly curved underside, from
// left to left + span at height y.
ShapePath {
    id: cloud
    property real left: 0
    property real y: 50
    property real span: 30
    property int bumps: 4
    property real puff: 5

    readonly property var outline: {
        const p = []
        const step = span / bumps
        for (let i = 0; i <= bumps; ++i) {
            const x0 = left + i * step
            if (i === bumps) break
            const h = puff * (0.7 + 0.3 * Math.sin(i * 2.1 + left))
            for (let k = 0; k <= 8; ++k) {
                const a = Math.PI * (1 + k / 8)
                p.push(Qt.point(x0 + step / 2 + step / 2 * Math.cos(a), y + h * Math.sin(a)))
            }
        }
        for (let k = 0; k <= 10; ++k) {
            const t = 1 - k / 10
            p.push(Qt.point(left + span * t, y + puff * 0.35 * Math.sin(Math.PI * t)))
        }
        return p
    }

    strokeWidth: -1
    fillColor: Qt.rgba(0.97, 0.96, 0.92, 0.92)
    PathPolyline { path: cloud.outline }
}
