import QtQuick
import QtQuick.Window

Window {
    width: 540
    height: 1170
    visible: true
    color: "#070606"
    title: "五心"

    Text {
        anchors.centerIn: parent
        text: "五心"
        color: "#e8e0d0"
        font.family: "Noto Serif CJK SC"
        font.pixelSize: 48
    }
}
