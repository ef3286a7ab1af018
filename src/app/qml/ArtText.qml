import QtQuick

// Brushed characters whose size is in drawing units: fonts take whole pixels only, so the face
// is set large and scaled down to size. vertical reads top to bottom.
Item {
    id: t
    property string text
    property real size: 5
    property color color: "#1b1512"
    property bool bold: false
    property bool vertical: false
    property real spacing: 0
    readonly property real k: size / 100
    width: label.implicitWidth * k
    height: label.implicitHeight * k

    Text {
        id: label
        transformOrigin: Item.TopLeft
        scale: t.k
        text: t.vertical ? t.text.split("").join("\n") : t.text
        color: t.color
        font.family: Theme.serif
        font.bold: t.bold
        font.pixelSize: 100
        font.letterSpacing: t.spacing * 100 / Math.max(0.01, t.size)
        lineHeight: t.vertical ? 0.95 : 1
        horizontalAlignment: Text.AlignHCenter
    }
}
