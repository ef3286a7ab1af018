import QtQuick

// The battle's message label (an AniInfoLebel): each message springs up over the middle of
// the field and fades as it goes.
Item {
    id: box
    // The battle speed: every animation here runs that many times as fast.
    property real pace: 1
    property QtObject presenter
    width: 1000
    height: label.implicitHeight + 60
    visible: presenter.shown
    opacity: 0

    Rectangle {
        anchors.fill: parent
        radius: 24
        color: Qt.rgba(0.03, 0.02, 0.02, 0.82)
        border.color: Qt.rgba(0.75, 0.22, 0.17, 0.7)
        border.width: 3
    }
    Text {
        id: label
        objectName: "battle_message"
        anchors.centerIn: parent
        width: parent.width - 60
        text: box.presenter.text
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignHCenter
        color: box.presenter.color
        font.family: Theme.serif
        font.bold: true
        font.pixelSize: 46
        lineHeight: 1.1
    }
    // Every new message plays the animation afresh, the same text too.
    property int serial: presenter.serial
    onSerialChanged: pop.restart()
    SequentialAnimation {
        id: pop
        ParallelAnimation {
            NumberAnimation { target: box; property: "opacity"; from: 0; to: 1; duration: 160 / box.pace }
            NumberAnimation { target: box; property: "scale"; from: 0.8; to: 1; duration: 220 / box.pace; easing.type: Easing.OutBack }
        }
        PauseAnimation { duration: 1700 / box.pace }
        NumberAnimation { target: box; property: "opacity"; to: 0; duration: 500 / box.pace }
    }
}
