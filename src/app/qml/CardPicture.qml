import QtQuick

// The picture of an event, keyed by its asset path. Until our drawn art is in, an ink panel
// carries the event's first character, tinted by kind, so every card still has a face.
Item {
    id: picture
    property string pic
    property string name
    property string kind
    clip: true

    readonly property color tint: kind === "enemy" ? "#4a1612"
                                : kind === "scene" ? "#2b2a26"
                                : kind === "shop" ? "#3e3018"
                                : "#2a2320"

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0.0; color: Qt.lighter(picture.tint, 1.5) }
            GradientStop { position: 0.7; color: picture.tint }
            GradientStop { position: 1.0; color: Theme.ink }
        }
    }
    Mountains {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: parent.height * 0.55
        opacity: 0.55
        visible: picture.kind === "scene"
    }
    Text {
        anchors.centerIn: parent
        // A name not yet revealed gives nothing away.
        text: picture.name.length > 0 && picture.name.charAt(0) !== "?" ? picture.name.charAt(0) : ""
        textFormat: Text.PlainText
        color: Theme.paper
        opacity: 0.16
        font.family: Theme.serif
        font.bold: true
        font.pixelSize: Math.min(picture.width, picture.height) * 0.8
    }
}
