import QtQuick
import QtQuick.Shapes

// A ring for the chess board's cells: the track under the fill, or the fill itself in the
// colour of its reward. Drawn on nothing, so it sits on whatever the cell shows.
Item {
    id: ring
    property color color: "#b89560"
    property bool track: false
    // How much of the ring is drawn, from the top and counter-clockwise.
    property real progress: 1
    readonly property real side: Math.min(width, height)
    readonly property real r: side * 0.4

    Shape {
        anchors.fill: parent
        visible: ring.progress > 0
        ShapePath {
            strokeWidth: ring.side * (ring.track ? 0.14 : 0.11)
            strokeColor: ring.track ? Qt.rgba(0.11, 0.09, 0.08, 0.55) : ring.color
            fillColor: ring.track ? Qt.rgba(0.92, 0.87, 0.78, 0.12) : "transparent"
            capStyle: ring.progress < 1 ? ShapePath.FlatCap : ShapePath.RoundCap
            PathAngleArc {
                centerX: ring.width / 2; centerY: ring.height / 2
                radiusX: ring.r; radiusY: ring.r
                startAngle: -90; sweepAngle: -360 * Math.min(ring.progress, 1)
            }
        }
        ShapePath {
            strokeWidth: ring.side * 0.02
            strokeColor: ring.track ? Qt.rgba(0.92, 0.87, 0.78, 0.35) : Qt.lighter(ring.color, 1.4)
            fillColor: "transparent"
            PathAngleArc {
                centerX: ring.width / 2; centerY: ring.height / 2
                radiusX: ring.r; radiusY: ring.r
                startAngle: -90; sweepAngle: -360 * Math.min(ring.progress, 1)
            }
        }
    }
}
