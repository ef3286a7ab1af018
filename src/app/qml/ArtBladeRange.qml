import QtQuick
import QtQuick.Shapes

// A hill of upturned blades from fromX to toX: the hill rolls about ridge, the blades rise
// up to rise above it, each with a pale glint along its edge. The same seed gives the same
// skyline.
Shape {
    id: range
    property real fromX: -35
    property real toX: 135
    property real ridge: 70
    property real roll: 5
    property real rise: 16
    property real base: 125
    property int count: 30
    property int seed: 1
    property color color: "#1b1512"
    property color glint: Qt.rgba(0.93, 0.86, 0.74, 0.5)
    // How much ink is left a dozen units below the ridge: the hill fades into the mist.
    property real fade: 1
    anchors.fill: parent

    function rnd(i) {
        const v = Math.sin((i + seed * 37) * 12.9898) * 43758.5453
        return v - Math.floor(v)
    }
    function hill(x) {
        return ridge + roll * Math.sin(x * 0.045 + seed) + roll * 0.5 * Math.sin(x * 0.11 + seed * 2)
    }
    readonly property real step: (toX - fromX) / count
    readonly property var blades: {
        const b = []
        for (let i = 0; i < count; ++i) {
            const x = fromX + (i + 0.2 * rnd(i + 5)) * step
            const w = step * (0.35 + 0.25 * rnd(i + 17))
            const foot = hill(x + w / 2)
            b.push({ x: x, w: w, foot: foot + 1, tip: foot - rise * (0.35 + 0.65 * rnd(i)),
                     lean: (rnd(i + 71) - 0.5) * step * 0.6 })
        }
        return b
    }
    readonly property var outline: {
        const p = [Qt.point(fromX, base), Qt.point(fromX, hill(fromX))]
        for (const b of blades) {
            p.push(Qt.point(b.x, hill(b.x)), Qt.point(b.x, b.foot))
            p.push(Qt.point(b.x + b.w / 2 + b.lean, b.tip))
            p.push(Qt.point(b.x + b.w, b.foot), Qt.point(b.x + b.w, hill(b.x + b.w)))
        }
        p.push(Qt.point(toX, hill(toX)), Qt.point(toX, base))
        return p
    }
    readonly property var edges: blades.map(b => [Qt.point(b.x + b.w * 0.3, b.foot - 1),
                                                  Qt.point(b.x + b.w / 2 + b.lean * 0.92, b.tip + 1.2)])

    ShapePath {
        strokeWidth: -1
        fillGradient: LinearGradient {
            x1: 0; y1: range.ridge - range.roll; x2: 0; y2: range.ridge + 12
            GradientStop { position: 0; color: range.color }
            GradientStop { position: 1; color: Qt.rgba(range.color.r, range.color.g, range.color.b, range.color.a * range.fade) }
        }
        startX: range.fromX; startY: range.base
        PathPolyline { path: range.outline }
    }
    ShapePath {
        strokeWidth: range.step * 0.06
        strokeColor: range.glint
        fillColor: "transparent"
        capStyle: ShapePath.RoundCap
        PathMultiline { paths: range.edges }
    }
}
