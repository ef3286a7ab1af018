import QtQuick

// The page of the register on which the player writes a name. The presenter judges the text;
// the field only reports each edit and takes the cleaned name back.
Item {
    id: root
    property QtObject presenter

    Component.onCompleted: input.forceActiveFocus()
    Keys.onPressed: (event) => event.accepted = true

    // Nothing beneath the page reacts while it is open.
    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.AllButtons
        hoverEnabled: true
        onWheel: (wheel) => wheel.accepted = true
    }
    Rectangle {
        anchors.fill: parent
        color: Theme.night
        opacity: 0.45
    }

    Rectangle {
        id: page
        objectName: "name_entry"
        x: (root.width - width) / 2
        y: 620
        width: 900
        height: column.height + 140
        radius: 16
        color: Theme.paper
        border.color: Theme.ink
        border.width: 6
        antialiasing: true

        Rectangle {
            anchors.fill: parent
            anchors.margins: 20
            radius: 10
            color: "transparent"
            border.color: Theme.paperDim
            border.width: 2
        }
        Seal {
            x: page.width - size - 50
            y: -size / 3
            size: 130
            text: "名簿"
        }

        Column {
            id: column
            x: 80
            y: 80
            width: page.width - 160
            spacing: 36

            Text {
                width: parent.width
                text: root.presenter.title
                color: Theme.ink
                font.family: Theme.serif
                font.bold: true
                font.pixelSize: 64
                wrapMode: Text.Wrap
            }

            Rectangle {
                width: parent.width
                // Three lines at most: a pasted page must not push the button off the screen.
                height: Math.min(Math.max(160, input.contentHeight + 60), 330)
                clip: true
                color: "#f3ead7"
                border.color: input.activeFocus ? Theme.cinnabar : Theme.inkMist
                border.width: 3
                radius: 8

                TextEdit {
                    id: input
                    objectName: "name_input"
                    anchors.fill: parent
                    padding: 30
                    textFormat: TextEdit.PlainText
                    wrapMode: TextEdit.Wrap
                    color: Theme.ink
                    selectionColor: Theme.cinnabar
                    selectedTextColor: Theme.paper
                    font.family: Theme.serif
                    font.pixelSize: 66
                    onTextChanged: root.presenter.edit(text)
                    Keys.onBackPressed: root.presenter.hide()
                    Keys.onEscapePressed: root.presenter.hide()
                }
            }

            Text {
                objectName: "name_hint"
                width: parent.width
                text: root.presenter.hint
                color: Theme.cinnabar
                font.family: Theme.serif
                font.pixelSize: 46
                visible: root.presenter.hint_visible
            }

            Row {
                objectName: "name_preview"
                spacing: 24
                visible: root.presenter.preview_visible
                Text {
                    anchors.baseline: previewName.baseline
                    text: root.presenter.preview_caption
                    color: Theme.paperDim
                    font.family: Theme.serif
                    font.pixelSize: 46
                }
                Text {
                    id: previewName
                    width: column.width - 140
                    text: root.presenter.preview
                    textFormat: Text.PlainText
                    wrapMode: Text.WrapAnywhere
                    color: Theme.ink
                    font.family: Theme.serif
                    font.bold: true
                    font.pixelSize: 58
                }
            }

            InkButton {
                objectName: "name_accept"
                anchors.horizontalCenter: parent.horizontalCenter
                width: 520
                height: 150
                text: root.presenter.accept_text
                enabled: root.presenter.accept_enabled
                opacity: enabled ? 1 : 0.4
                onClicked: root.presenter.accept()
            }
        }
    }

    Connections {
        target: root.presenter
        function onText_written_back() { input.text = root.presenter.text }
    }
}
