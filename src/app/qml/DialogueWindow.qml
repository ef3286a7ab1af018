import QtQuick

// One dialogue on screen: the typed line on a sheet of paper, the speaker's seal with its
// wave, the two portraits and the response menu. Every flag comes from the presenter; the
// window swallows whatever input its controls leave, so nothing beneath it reacts.
Item {
    id: root
    property QtObject presenter
    focus: true

    readonly property bool playerSpeaks: root.presenter.portrait === "player"
    readonly property bool otherSpeaks: root.presenter.portrait === "other"

    Keys.onUpPressed: root.presenter.focus_previous()
    Keys.onBacktabPressed: root.presenter.focus_previous()
    Keys.onDownPressed: root.presenter.focus_next()
    Keys.onTabPressed: root.presenter.focus_next()
    Keys.onReturnPressed: root.presenter.accept()
    Keys.onEnterPressed: root.presenter.accept()
    Keys.onPressed: (event) => event.accepted = true

    Component.onCompleted: forceActiveFocus()

    // Below every control: takes the presses, hovers and wheels that no control wanted.
    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.AllButtons
        hoverEnabled: true
        onWheel: (wheel) => wheel.accepted = true
    }

    // The portraits stand on the box's top edge: the player's on the left, everyone else's on
    // the right, each in a thin ink frame.
    component Frame: Rectangle {
        color: "transparent"
        radius: 6
        border.color: Theme.ink
        border.width: 5
    }
    Item {
        x: 50
        y: box.y - height + 60
        width: 380
        height: 520
        visible: root.playerSpeaks && root.presenter.box_visible
        PortraitPlayer { anchors.fill: parent }
        Frame { anchors.fill: parent }
    }
    Item {
        x: root.width - width - 50
        y: box.y - height + 60
        width: 380
        height: 520
        visible: root.otherSpeaks && root.presenter.box_visible
        PortraitOther { anchors.fill: parent }
        Frame { anchors.fill: parent }
    }

    Rectangle {
        id: box
        objectName: "dialogue_box"
        x: (root.width - width) / 2
        y: 1380
        width: 980
        height: Math.max(380, content.height + 150)
        visible: root.presenter.box_visible
        radius: 14
        color: Theme.paper
        border.color: Theme.ink
        border.width: 5
        antialiasing: true

        // The paper's inner rule, as on a letter.
        Rectangle {
            anchors.fill: parent
            anchors.margins: 18
            radius: 8
            color: "transparent"
            border.color: Theme.paperDim
            border.width: 2
        }

        MouseArea {
            anchors.fill: parent
            acceptedButtons: Qt.LeftButton
            onPressed: root.presenter.press_box()
        }

        Column {
            id: content
            x: 70
            y: 100
            width: box.width - 140
            spacing: 40

            Item {
                width: content.width
                height: fullText.height
                // The whole line, unseen, gives the box its size before the typing reaches it.
                Text {
                    id: fullText
                    width: parent.width
                    text: root.presenter.text
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    font.family: Theme.serif
                    font.pixelSize: 54
                    lineHeight: 1.4
                    visible: false
                }
                Text {
                    objectName: "dialogue_text"
                    width: parent.width
                    text: root.presenter.shown_text
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    color: Theme.ink
                    font.family: Theme.serif
                    font.pixelSize: 54
                    lineHeight: 1.4
                }
            }

            Column {
                id: menu
                width: content.width
                spacing: 18
                visible: root.presenter.responses.length > 0
                opacity: root.presenter.menu_visible ? 1 : 0
                enabled: root.presenter.menu_visible
                Behavior on opacity { NumberAnimation { duration: 180 } }

                Repeater {
                    model: root.presenter.responses
                    delegate: Item {
                        id: response
                        required property var modelData
                        required property int index
                        readonly property bool focused: root.presenter.focused_response === index
                        objectName: "response_" + index
                        width: menu.width
                        height: Math.max(120, label.height + 44)
                        opacity: modelData.opacity
                        enabled: modelData.allowed

                        // The focused response is inked in cinnabar, a dry edge trailing off.
                        Rectangle {
                            anchors.fill: parent
                            anchors.leftMargin: -20
                            radius: 10
                            visible: response.focused
                            gradient: Gradient {
                                orientation: Gradient.Horizontal
                                GradientStop { position: 0.0; color: Theme.cinnabarDeep }
                                GradientStop { position: 0.12; color: Theme.cinnabar }
                                GradientStop { position: 0.85; color: Theme.cinnabar }
                                GradientStop { position: 1.0; color: Qt.rgba(0.75, 0.22, 0.17, 0.55) }
                            }
                        }
                        Rectangle {
                            anchors.left: parent.left
                            anchors.right: parent.right
                            anchors.bottom: parent.bottom
                            height: 2
                            color: Theme.paperDim
                            visible: !response.focused
                        }
                        Text {
                            id: label
                            x: 60
                            width: parent.width - 80
                            anchors.verticalCenter: parent.verticalCenter
                            text: response.modelData.text
                            textFormat: Text.PlainText
                            wrapMode: Text.Wrap
                            color: response.focused ? Theme.paper : Theme.ink
                            font.family: Theme.serif
                            font.pixelSize: 50
                            font.bold: response.focused
                        }
                        Text {
                            x: 8
                            anchors.verticalCenter: parent.verticalCenter
                            text: "◆"
                            color: response.focused ? Theme.paper : Theme.cinnabar
                            font.pixelSize: 30
                        }
                        MouseArea {
                            anchors.fill: parent
                            hoverEnabled: true
                            onEntered: root.presenter.point_at_response(response.index)
                            onClicked: root.presenter.press_response(response.index)
                        }
                    }
                }
            }
        }

        // Waiting for a press: a small cinnabar mark bobs in the corner.
        Text {
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.rightMargin: 60
            anchors.bottomMargin: 36 + bob
            property real bob: 0
            text: "▼"
            color: Theme.cinnabar
            font.pixelSize: 40
            visible: root.presenter.waiting
            SequentialAnimation on bob {
                running: root.presenter.waiting
                loops: Animation.Infinite
                NumberAnimation { from: 0; to: 12; duration: 450; easing.type: Easing.InOutSine }
                NumberAnimation { from: 12; to: 0; duration: 450; easing.type: Easing.InOutSine }
            }
        }

        // The speaker's name on a cinnabar stroke across the paper's top edge; each character
        // rides its own point of a slow wave.
        Item {
            id: caption
            objectName: "speaker_caption"
            visible: root.presenter.speaker_visible
            width: nameRow.width + 140
            height: 130
            y: -height / 2
            x: root.presenter.speaker_right_to_left ? box.width - width - 40 : 40

            property real phase: 0
            NumberAnimation on phase {
                running: caption.visible
                from: 0
                to: 2 * Math.PI
                duration: 2 * Math.PI / root.presenter.speaker_wave_frequency * 1000
                loops: Animation.Infinite
            }

            BrushStroke {
                anchors.fill: parent
                color: Theme.cinnabar
            }
            Row {
                id: nameRow
                anchors.centerIn: parent
                anchors.horizontalCenterOffset: -16
                spacing: 4
                Repeater {
                    model: Array.from(root.presenter.speaker)
                    delegate: Text {
                        required property string modelData
                        required property int index
                        text: modelData
                        textFormat: Text.PlainText
                        color: Theme.paper
                        font.family: Theme.serif
                        font.bold: true
                        font.pixelSize: 60
                        transform: Translate {
                            y: root.presenter.speaker_wave_amplitude * 0.4 * Math.sin(caption.phase + index * 0.9)
                        }
                    }
                }
            }
        }
    }
}
