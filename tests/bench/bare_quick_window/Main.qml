import QtQuick
import QtQuick.Window

Window {
    width: 540
    height: 1170
    visible: true
    color: "#070606"
    title: "五心"
    // Set by --tick: the text changes once a second, the least a countdown on screen costs.
    property bool tick: false
    property int seconds: 0

    Text {
        anchors.centerIn: parent
        text: tick ? "五心 " + seconds : "五心"
        color: "#e8e0d0"
        font.family: "Noto Serif CJK SC"
        font.pixelSize: 48
    }

    Timer {
        interval: 1000
        repeat: true
        running: tick
        onTriggered: seconds++
    }
}
