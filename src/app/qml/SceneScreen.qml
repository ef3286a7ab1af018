import QtQuick

// The game scene; for now its name over the ink.
Item {
    id: root
    objectName: "scene_screen"
    property QtObject presenter

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0.0; color: Theme.ink }
            GradientStop { position: 0.6; color: "#1d1210" }
            GradientStop { position: 1.0; color: "#2a0f0b" }
        }
    }
    Mountains {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: 700
        opacity: 0.7
    }
    Text {
        id: title
        objectName: "scene_title"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 220
        text: root.presenter.title
        color: Theme.paper
        font.family: Theme.serif
        font.bold: true
        font.pixelSize: 150
        font.letterSpacing: 30
    }
    BrushStroke {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: title.bottom
        anchors.topMargin: 10
        width: 640; height: 90
        color: Theme.cinnabar
    }
}
