import QtQuick
import QtQuick.Shapes

// The title sequence and the way into the game. Every flag and text comes from the presenter.
Item {
    id: root
    objectName: "start_screen"
    property QtObject presenter

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0.0; color: "#15110e" }
            GradientStop { position: 0.5; color: Theme.inkWarm }
            GradientStop { position: 1.0; color: Theme.ink }
        }
    }
    // A low cinnabar sun behind the ridges.
    Rectangle {
        x: 570; y: 1110; width: 400; height: 400; radius: 200
        color: Theme.cinnabar
        opacity: 0.12
    }
    Rectangle {
        x: 610; y: 1150; width: 320; height: 320; radius: 160
        color: Theme.cinnabar
        opacity: 0.55
    }
    Mountains {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: 1200
    }

    Item {
        id: titleBlock
        objectName: "title"
        y: 380
        width: parent.width
        height: 760
        visible: opacity > 0
        opacity: root.presenter.title_visible ? 1 : 0
        Behavior on opacity { NumberAnimation { duration: 500; easing.type: Easing.OutQuad } }

        BrushStroke {
            x: 110; y: 330
            width: 880; height: 230
            color: Theme.cinnabar
            opacity: 0.9
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.horizontalCenterOffset: 20
            y: 20
            text: root.presenter.title
            color: Theme.paper
            font.family: Theme.serif
            font.bold: true
            font.pixelSize: 340
            font.letterSpacing: 40
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 620
            text: root.presenter.subtitle
            color: Theme.paperDim
            font.family: Theme.serif
            font.pixelSize: 46
            font.letterSpacing: 6
        }
        Seal {
            objectName: "second_logo"
            x: 850; y: 60
            size: 150
            text: root.presenter.seal
            visible: opacity > 0
            opacity: root.presenter.second_logo_visible ? 1 : 0
            Behavior on opacity { NumberAnimation { duration: 500 } }
        }
    }

    Item {
        id: studio
        objectName: "studio"
        y: 1400
        width: parent.width
        height: 420
        visible: opacity > 0
        opacity: root.presenter.studio_visible ? 1 : 0
        Behavior on opacity { NumberAnimation { duration: 300 } }

        Shape {
            id: enso
            anchors.horizontalCenter: parent.horizontalCenter
            width: 220; height: 220
            antialiasing: true
            ShapePath {
                strokeColor: Theme.cinnabar
                strokeWidth: 16
                fillColor: "transparent"
                capStyle: ShapePath.RoundCap
                PathAngleArc { centerX: 110; centerY: 110; radiusX: 94; radiusY: 94; startAngle: -60; sweepAngle: 320 }
            }
        }
        Text {
            anchors.centerIn: enso
            text: root.presenter.studio_mark
            color: Theme.paper
            font.family: Theme.serif
            font.bold: true
            font.pixelSize: 110
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 280
            text: root.presenter.studio_caption
            color: Theme.paper
            font.family: Theme.serif
            font.pixelSize: 56
            font.letterSpacing: 10
        }
    }

    Text {
        id: notice
        objectName: "info_label"
        y: 1250
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        text: root.presenter.notice
        color: Theme.paper
        style: Text.Outline
        styleColor: Theme.ink
        font.family: Theme.serif
        font.pixelSize: 50
        lineHeight: 1.2
        opacity: 0
        SequentialAnimation {
            id: noticeFade
            NumberAnimation { target: notice; property: "opacity"; to: 1; duration: 250 }
            // A hold, not a PauseAnimation: Qt times pauses on the wall clock, not on the frame.
            NumberAnimation { target: notice; property: "opacity"; to: 1; duration: 1800 }
            NumberAnimation { target: notice; property: "opacity"; to: 0; duration: 700 }
        }
        Connections {
            target: root.presenter
            function onNotice_changed() { noticeFade.restart() }
        }
    }

    Column {
        id: buttonBox
        objectName: "button_box"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 1460
        spacing: 40
        visible: root.presenter.button_box_visible
        opacity: visible ? 1 : 0
        Behavior on opacity { NumberAnimation { duration: 400 } }

        InkButton {
            objectName: "start_game"
            text: root.presenter.start_text
            visible: root.presenter.start_visible
            onClicked: root.presenter.start_game()
        }
        InkButton {
            objectName: "login_button"
            text: root.presenter.login_text
            ink: Theme.cinnabarDeep
            spacing: 4
            visible: root.presenter.login_visible
            onClicked: root.presenter.login()
        }
    }

    Text {
        objectName: "information"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 2110
        horizontalAlignment: Text.AlignHCenter
        text: root.presenter.information
        color: Theme.paperDim
        font.family: Theme.serif
        font.pixelSize: 38
        lineHeight: 1.35
        visible: opacity > 0
        opacity: root.presenter.information_visible ? 0.85 : 0
        Behavior on opacity { NumberAnimation { duration: 500 } }
    }
}
