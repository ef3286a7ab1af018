import QtQuick

// The veil drawn over the scene while a dialogue is open; it takes every click beneath it.
Rectangle {
    id: veil
    objectName: "dialogue_cover"
    property QtObject presenter
    color: Qt.rgba(0.02, 0.015, 0.015, 0.62)
    visible: opacity > 0
    opacity: presenter.dimmed ? 1 : 0
    Behavior on opacity { NumberAnimation { duration: 220 } }

    MouseArea {
        anchors.fill: parent
        enabled: veil.presenter.dimmed
    }
}
