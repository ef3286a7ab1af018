import QtQuick
import QtQuick.Shapes

// A circle drawn in one breath: it starts wet and heavy at from degrees, runs sweep degrees
// and thins out dry, with bristle streaks beside it.
Shape {
    id: enso
    property real cx: 50
    property real cy: 50
    property real r: 30
    property real weight: 5
    property real from: 200
    property real sweep: 320
    property color color: "#1b1512"
    anchors.fill: parent

    // One band along the circle, offset from its middle line, t0 to t1 of the sweep, its
    // width given by w(t).
    function band(offset, t0, t1, w) {
        const outer = [], inner = []
        const n = 72
        for (let i = 0; i <= n; ++i) {
            const t = t0 + (t1 - t0) * i / n
            const a = (from + sweep * t) * Math.PI / 180
            const wobble = 0.25 * Math.sin(t * 23) * weight * 0.2
            const half = w(t) / 2
            const rr = r + offset + wobble
            outer.push(Qt.point(cx + (rr + half) * Math.cos(a), cy + (rr + half) * Math.sin(a)))
            inner.push(Qt.point(cx + (rr - half) * Math.cos(a), cy + (rr - half) * Math.sin(a)))
        }
        return outer.concat(inner.reverse())
    }
    function body(t) {
        return weight * Math.min(1, t * 14 + 0.35) * (1 - 0.8 * t * t)
    }

    ShapePath {
        strokeWidth: -1
        fillColor: enso.color
        PathPolyline { path: enso.band(0, 0, 1, enso.body) }
    }
    ShapePath {
        strokeWidth: -1
        fillColor: Qt.rgba(enso.color.r, enso.color.g, enso.color.b, 0.5)
        fillRule: ShapePath.WindingFill
        PathMultiline {
            paths: [enso.band(enso.weight * 0.55, 0.55, 0.97, t => enso.weight * 0.12 * (1 - t)),
                    enso.band(-enso.weight * 0.45, 0.62, 1.02, t => enso.weight * 0.1 * (1.05 - t)),
                    enso.band(enso.weight * 0.2, 0.8, 1.05, t => enso.weight * 0.08 * (1.1 - t))]
        }
    }
}
