import QtQuick

// The question asked before a talisman or an ad coin is spent: a sheet of paper laid over the
// enemy card, which it blocks while open.
Item {
    id: root
    objectName: "check_panel"
    property QtObject presenter
    visible: presenter !== null && presenter.panel_visible

    Rectangle {
        anchors.fill: parent
        radius: 14
        color: Theme.night
        opacity: 0.7
    }
    MouseArea { anchors.fill: parent }

    Rectangle {
        id: sheet
        anchors.centerIn: parent
        width: parent.width - 40
        height: content.height + 100
        radius: 16
        color: Theme.paper
        border.color: Theme.cinnabar
        border.width: 6

        Column {
            id: content
            x: 40; y: 50
            width: parent.width - 80
            spacing: 36

            Text {
                objectName: "check_info"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: root.presenter ? root.presenter.info_text : ""
                textFormat: Text.PlainText
                color: Theme.cinnabarDeep
                font.family: Theme.serif
                font.bold: true
                font.pixelSize: 50
            }
            Text {
                objectName: "check_question"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: root.presenter ? root.presenter.question_text : ""
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                color: Theme.ink
                font.family: Theme.serif
                font.pixelSize: 44
                lineHeight: 1.25
            }

            // Each mode has its own pair of buttons.
            Row {
                visible: root.presenter && root.presenter.fu_mode
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 40
                PanelButton {
                    objectName: "check_confirm"
                    text: root.presenter ? root.presenter.confirm_text : ""
                    onClicked: root.presenter.confirm()
                }
                PanelButton {
                    objectName: "check_close"
                    main: false
                    text: root.presenter ? root.presenter.close_text : ""
                    onClicked: root.presenter.close()
                }
            }
            Row {
                visible: root.presenter && root.presenter.ad_mode
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 40
                PanelButton {
                    objectName: "check_ad_confirm"
                    text: root.presenter ? root.presenter.ad_confirm_text : ""
                    onClicked: root.presenter.confirm_ad()
                }
                PanelButton {
                    objectName: "check_ad_close"
                    main: false
                    text: root.presenter ? root.presenter.close_text : ""
                    onClicked: root.presenter.close()
                }
            }

            Rectangle { width: parent.width; height: 2; color: Theme.paperDim }

            TickBox {
                objectName: "check_box_fuzhuan"
                text: root.presenter ? root.presenter.box_fuzhuan_text : ""
                ticked: root.presenter && root.presenter.box_fuzhuan_ticked
                onClicked: root.presenter.press_box_fuzhuan()
            }
            TickBox {
                objectName: "check_box_ad"
                text: root.presenter ? root.presenter.box_ad_text : ""
                ticked: root.presenter && root.presenter.box_ad_ticked
                onClicked: root.presenter.press_box_ad()
            }
        }
    }

    component PanelButton: Rectangle {
        id: button
        property alias text: label.text
        property bool main: true
        signal clicked()
        width: 260; height: 120
        radius: 14
        color: area.pressed ? Theme.cinnabarDeep : (main ? Theme.cinnabar : Theme.inkWarm)
        Text {
            id: label
            anchors.centerIn: parent
            textFormat: Text.PlainText
            color: Theme.paper
            font.family: Theme.serif
            font.bold: true
            font.pixelSize: 52
            font.letterSpacing: 10
        }
        MouseArea {
            id: area
            anchors.fill: parent
            onClicked: button.clicked()
        }
    }

    component TickBox: Item {
        id: box
        property alias text: label.text
        property bool ticked: false
        signal clicked()
        width: row.width; height: row.height
        Row {
            id: row
            spacing: 24
            Rectangle {
                width: 64; height: 64
                radius: 8
                color: "transparent"
                border.color: Theme.cinnabarDeep
                border.width: 4
                Text {
                    anchors.centerIn: parent
                    visible: box.ticked
                    text: "✓"
                    color: Theme.cinnabar
                    font.bold: true
                    font.pixelSize: 56
                }
            }
            Text {
                id: label
                anchors.verticalCenter: parent.verticalCenter
                textFormat: Text.PlainText
                color: Theme.ink
                font.family: Theme.serif
                font.pixelSize: 42
            }
        }
        MouseArea {
            anchors.fill: parent
            onClicked: box.clicked()
        }
    }
}
