import QtQuick

// A flat gauge: a dark trough with a fill from `from` to `to`, drawn as a dry brush line.
Item {
    id: bar
    property real value: 0
    property real from: 0
    property real to: 1
    property color fill: Theme.cinnabar
    property color trough: Theme.inkMist
    readonly property real ratio: to > from ? Math.max(0, Math.min(1, (value - from) / (to - from))) : 1
    height: 24

    Rectangle {
        anchors.fill: parent
        radius: height / 2
        color: bar.trough
        opacity: 0.8
    }
    Rectangle {
        width: parent.width * bar.ratio
        height: parent.height
        radius: height / 2
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0.0; color: Qt.darker(bar.fill, 1.3) }
            GradientStop { position: 1.0; color: bar.fill }
        }
    }
}
