import QtQuick
import QtQuick.Shapes

// A straight sword, point up, in one colour.
Shape {
    id: sword
    property color color: Theme.paper
    width: 60; height: 150
    antialiasing: true
    ShapePath {
        fillColor: sword.color
        strokeWidth: -1
        startX: sword.width * 0.5; startY: 0
        PathLine { x: sword.width * 0.62; y: sword.height * 0.12 }
        PathLine { x: sword.width * 0.6; y: sword.height * 0.68 }
        PathLine { x: sword.width * 0.95; y: sword.height * 0.68 }
        PathLine { x: sword.width * 0.95; y: sword.height * 0.75 }
        PathLine { x: sword.width * 0.58; y: sword.height * 0.75 }
        PathLine { x: sword.width * 0.58; y: sword.height * 0.93 }
        PathLine { x: sword.width * 0.68; y: sword.height }
        PathLine { x: sword.width * 0.32; y: sword.height }
        PathLine { x: sword.width * 0.42; y: sword.height * 0.93 }
        PathLine { x: sword.width * 0.42; y: sword.height * 0.75 }
        PathLine { x: sword.width * 0.05; y: sword.height * 0.75 }
        PathLine { x: sword.width * 0.05; y: sword.height * 0.68 }
        PathLine { x: sword.width * 0.4; y: sword.height * 0.68 }
        PathLine { x: sword.width * 0.38; y: sword.height * 0.12 }
        PathLine { x: sword.width * 0.5; y: 0 }
    }
}
