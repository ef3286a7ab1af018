import QtQuick

// The edge of a row of cards beyond which more cards lie: the row fades into the ink under an
// arrow pointing the way to scroll. It only draws; presses go through to the cards.
Item {
    id: edge
    property bool pointsRight: true
    width: 72

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0.0; color: edge.pointsRight ? "transparent" : Theme.ink }
            GradientStop { position: 1.0; color: edge.pointsRight ? Theme.ink : "transparent" }
        }
    }
    Text {
        anchors.centerIn: parent
        text: edge.pointsRight ? "›" : "‹"
        color: Theme.cinnabar
        style: Text.Outline
        styleColor: Theme.ink
        font.family: Theme.serif
        font.bold: true
        font.pixelSize: 96
    }
}
