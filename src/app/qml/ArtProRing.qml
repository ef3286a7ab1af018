import QtQuick
import QtQuick.Shapes

// A ring for the chess board's cells: the track under the fill, or the fill itself in the
// colour of its reward. Drawn on nothing, so it sits on whatever the cell shows.
Item {
    id: ring
    property color color: "#b89560"
    property bool track: false
    readonly property real side: Math.min(width, height)
    readonly property real r: side * 0.4

    Shape {
        anchors.fill: parent
        ShapePath {
            strokeWidth: ring.side * (ring.track ? 0.14 : 0.11)
            strokeColor: ring.track ? Qt.rgba(0.11, 0.09, 0.08, 0.55) : ring.color
            fillColor: ring.track ? Qt.rgba(0.92, 0.87, 0.78, 0.12) : "transparent"
            capStyle: ShapePath.RoundCap
            startX: ring.width / 2 + ring.r; startY: ring.height / 2
            PathArc { x: ring.width / 2 - ring.r; y: ring.height / 2; radiusX: ring.r; radiusY: ring.r }
            PathArc { x: ring.width / 2 + ring.r; y: ring.height / 2; radiusX: ring.r; radiusY: ring.r }
        }
        ShapePath {
            strokeWidth: ring.side * 0.02
            strokeColor: ring.track ? Qt.rgba(0.92, 0.87, 0.78, 0.35) : Qt.lighter(ring.color, 1.4)
            fillColor: "transparent"
            startX: ring.width / 2 + ring.r; startY: ring.height / 2
            PathArc { x: ring.width / 2 - ring.r; y: ring.height / 2; radiusX: ring.r; radiusY: ring.r }
            PathArc { x: ring.width / 2 + ring.r; y: ring.height / 2; radiusX: ring.r; radiusY: ring.r }
        }
    }
}
