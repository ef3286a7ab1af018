import QtQuick
import QtQuick.Shapes

// A round-topped shield with a boss, in one colour.
Shape {
    id: shield
    property color color: Theme.paper
    width: 110; height: 130
    antialiasing: true
    ShapePath {
        fillColor: "transparent"
        strokeColor: shield.color
        strokeWidth: 9
        joinStyle: ShapePath.RoundJoin
        startX: shield.width * 0.5; startY: shield.height * 0.05
        PathQuad { x: shield.width * 0.94; y: shield.height * 0.2; controlX: shield.width * 0.75; controlY: shield.height * 0.2 }
        PathQuad { x: shield.width * 0.5; y: shield.height * 0.96; controlX: shield.width * 0.94; controlY: shield.height * 0.75 }
        PathQuad { x: shield.width * 0.06; y: shield.height * 0.2; controlX: shield.width * 0.06; controlY: shield.height * 0.75 }
        PathQuad { x: shield.width * 0.5; y: shield.height * 0.05; controlX: shield.width * 0.25; controlY: shield.height * 0.2 }
    }
    Rectangle {
        x: shield.width * 0.5 - width / 2; y: shield.height * 0.4
        width: shield.width * 0.22; height: width
        radius: width / 2
        color: shield.color
    }
}
