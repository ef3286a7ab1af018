import QtQuick
import QtQuick.Shapes

// A tiled roof seen from the front: ridge at top, eaves sweeping out and up at the corners.
ShapePath {
    id: roof
    property real cx: 50
    property real top: 30
    property real eave: 36
    property real ridge: 8
    property real reach: 16

    strokeWidth: -1
    fillColor: "#1d1917"
    startX: cx - ridge; startY: top
    PathLine { x: roof.cx + roof.ridge; y: roof.top }
    PathQuad { x: roof.cx + roof.reach; y: roof.eave - (roof.eave - roof.top) * 0.45; controlX: roof.cx + roof.reach * 0.7; controlY: roof.eave }
    PathQuad { x: roof.cx; y: roof.eave; controlX: roof.cx + roof.reach * 0.6; controlY: roof.eave + 0.6 }
    PathQuad { x: roof.cx - roof.reach; y: roof.eave - (roof.eave - roof.top) * 0.45; controlX: roof.cx - roof.reach * 0.6; controlY: roof.eave + 0.6 }
    PathQuad { x: roof.cx - roof.ridge; y: roof.top; controlX: roof.cx - roof.reach * 0.7; controlY: roof.eave }
}
