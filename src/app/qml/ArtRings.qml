import QtQuick
import QtQuick.Shapes

// Circles of radius r around each of centers, as one path: coins, stones, beads.
ShapePath {
    id: rings
    property var centers: []
    property real r: 2
    // Height over width: below 1 the circles lie down in depth.
    property real squash: 1
    property int sides: 32

    strokeWidth: -1
    fillColor: "#1b1512"
    PathMultiline {
        paths: rings.centers.map(c => {
            const p = []
            for (let i = 0; i <= rings.sides; ++i) {
                const a = 2 * Math.PI * i / rings.sides
                p.push(Qt.point(c.x + rings.r * Math.cos(a), c.y + rings.r * rings.squash * Math.sin(a)))
            }
            return p
        })
    }
}
