import QtQuick
import QtQuick.Shapes

// Many brush strokes in one path, for hair, grass and rain: each of strokes is
// { x1, y1, x2, y2, w, bend } with the meaning ArtStroke gives them.
ShapePath {
    id: strands
    property var strokes: []

    function lens(s) {
        const len = Math.max(0.001, Math.hypot(s.x2 - s.x1, s.y2 - s.y1))
        const nx = (s.y1 - s.y2) / len, ny = (s.x2 - s.x1) / len
        const mx = (s.x1 + s.x2) / 2 + nx * s.bend * 2, my = (s.y1 + s.y2) / 2 + ny * s.bend * 2
        const p = []
        for (const side of [1, -1]) {
            const cx = mx + side * nx * s.w, cy = my + side * ny * s.w
            for (let i = 0; i <= 10; ++i) {
                const t = side > 0 ? i / 10 : 1 - i / 10
                const u = 1 - t
                p.push(Qt.point(u * u * s.x1 + 2 * u * t * cx + t * t * s.x2,
                                u * u * s.y1 + 2 * u * t * cy + t * t * s.y2))
            }
        }
        return p
    }

    strokeWidth: -1
    fillColor: "#1b1512"
    fillRule: ShapePath.WindingFill
    PathMultiline { paths: strands.strokes.map(s => strands.lens(s)) }
}
