import QtQuick

// One card as the game shows it anywhere (its presenter is a CardMain): the costs in two
// seals, the name where a picture would be, the type, the description under its title line,
// and for a spirit card the two flag buttons with their explanation. An enemy's card shows its back.
Item {
    id: card
    objectName: "card_main"
    property QtObject presenter
    // A strip that clips the card turns its brush stroke off: the software renderer draws
    // shapes past any clip.
    property bool strokeShown: true
    width: 260
    height: 380

    // The face, not drawn at all while the back covers it.
    Item {
        anchors.fill: parent
        visible: !(card.presenter && card.presenter.back_shown)
        Rectangle {
            anchors.fill: parent
            radius: 18
            gradient: Gradient {
                GradientStop { position: 0.0; color: "#f2e8d3" }
                GradientStop { position: 1.0; color: "#d9c9a8" }
            }
            border.color: card.presenter ? card.presenter.type_color : Theme.gold
            border.width: 6
        }
        Rectangle {
            anchors.fill: parent
            anchors.margins: 14
            radius: 10
            color: "transparent"
            border.color: Qt.rgba(0.05, 0.04, 0.04, 0.35)
            border.width: 2
        }
        // The name stands where the picture would be.
        Text {
            id: bigName
            objectName: "card_name"
            x: 20; y: 44
            width: parent.width - 40; height: 92
            text: card.presenter ? card.presenter.name : ""
            textFormat: Text.PlainText
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            fontSizeMode: Text.Fit
            minimumPixelSize: 16
            elide: Text.ElideRight
            color: Theme.ink
            font.family: Theme.serif
            font.bold: true
            font.pixelSize: 66
            font.letterSpacing: 4
        }
        BrushStroke {
            visible: card.strokeShown
            anchors.horizontalCenter: parent.horizontalCenter
            y: 130
            width: 180; height: 26
            color: card.presenter ? card.presenter.type_color : Theme.cinnabar
            opacity: 0.8
        }
        Rectangle {
            id: typeTag
            anchors.horizontalCenter: parent.horizontalCenter
            y: 160
            width: typeText.implicitWidth + 30; height: 36
            radius: 18
            color: card.presenter ? card.presenter.type_color : Theme.gold
            Text {
                id: typeText
                anchors.centerIn: parent
                text: card.presenter ? card.presenter.type_label : ""
                textFormat: Text.PlainText
                color: Theme.paper
                font.family: Theme.serif
                font.bold: true
                font.pixelSize: 24
            }
        }
        // The description's title, ruled off from it; a long name is set smaller.
        Text {
            objectName: "card_title"
            x: 22; y: 204
            width: parent.width - 44; height: 34
            text: card.presenter ? card.presenter.title : ""
            textFormat: Text.PlainText
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 14
            elide: Text.ElideRight
            color: Theme.ink
            font.family: Theme.serif
            font.bold: true
            font.pixelSize: 28
            font.letterSpacing: 2
        }
        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 240
            width: 150; height: 2
            color: card.presenter ? card.presenter.type_color : Theme.gold
            opacity: 0.7
        }
        Text {
            objectName: "card_description"
            x: 22; y: 246
            width: parent.width - 44; height: 84
            text: card.presenter ? card.presenter.info_text : ""
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            fontSizeMode: Text.Fit
            minimumPixelSize: 14
            color: "#2a211c"
            font.family: Theme.serif
            font.pixelSize: 26
            lineHeight: 1.05
        }

        // Costs: AP in cinnabar at the top left, MP in blue at the top right.
        Rectangle {
            visible: card.presenter && card.presenter.ap_cost_visible && !card.presenter.back_shown
            x: -10; y: -10
            width: 74; height: 74
            radius: 37
            color: Theme.cinnabar
            border.color: Theme.paper
            border.width: 4
            Text {
                anchors.centerIn: parent
                text: card.presenter ? card.presenter.ap_cost : ""
                textFormat: Text.PlainText
                color: Theme.paper
                font.family: Theme.serif
                font.bold: true
                font.pixelSize: 44
            }
        }
        Rectangle {
            visible: card.presenter && card.presenter.mp_cost_visible && !card.presenter.back_shown
            x: parent.width - width + 10; y: -10
            width: 74; height: 74
            radius: 37
            color: "#3f7fa8"
            border.color: Theme.paper
            border.width: 4
            Text {
                anchors.centerIn: parent
                text: card.presenter ? card.presenter.mp_cost : ""
                textFormat: Text.PlainText
                color: Theme.paper
                font.family: Theme.serif
                font.bold: true
                font.pixelSize: 44
            }
        }

        // The flag buttons: gold while the card survives on that count, hollow while it does not.
        component FlagButton: Rectangle {
            property string look
            property alias caption: flagText.text
            readonly property bool kept: look === "has_this"
            width: 58; height: 34
            radius: 8
            color: kept ? Theme.gold : "transparent"
            border.color: kept ? Theme.gold : "#8a7d68"
            border.width: 3
            Text {
                id: flagText
                anchors.centerIn: parent
                textFormat: Text.PlainText
                color: parent.kept ? Theme.ink : "#8a7d68"
                font.family: Theme.serif
                font.bold: true
                font.pixelSize: 22
            }
            MouseArea {
                anchors.fill: parent
                enabled: card.presenter && !card.presenter.buttons_disabled
                onClicked: card.presenter.on_shou_button_pressed()
            }
        }
        Row {
            objectName: "card_flags"
            visible: card.presenter && card.presenter.flags_visible
            anchors.horizontalCenter: parent.horizontalCenter
            y: parent.height - 48
            spacing: 14
            FlagButton {
                look: card.presenter ? card.presenter.first_flag_style : ""
                caption: card.presenter ? card.presenter.first_flag_text : ""
            }
            FlagButton {
                look: card.presenter ? card.presenter.second_flag_style : ""
                caption: card.presenter ? card.presenter.second_flag_text : ""
            }
        }
        Rectangle {
            visible: card.presenter && card.presenter.explanation_shown
            x: 10; y: parent.height - 140
            width: parent.width - 20; height: 96
            radius: 10
            color: Qt.rgba(0.05, 0.04, 0.04, 0.9)
            Text {
                anchors.fill: parent
                anchors.margins: 8
                text: card.presenter ? card.presenter.explanation : ""
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                fontSizeMode: Text.Fit
                minimumPixelSize: 12
                color: Theme.paper
                font.family: Theme.serif
                font.pixelSize: 20
                verticalAlignment: Text.AlignVCenter
            }
        }
    }

    // The back of an enemy's card.
    Rectangle {
        visible: card.presenter && card.presenter.back_shown
        anchors.fill: parent
        radius: 18
        gradient: Gradient {
            GradientStop { position: 0.0; color: Theme.cinnabarDeep }
            GradientStop { position: 1.0; color: "#3a0e0a" }
        }
        border.color: Theme.gold
        border.width: 5
        Rectangle {
            anchors.fill: parent
            anchors.margins: 18
            radius: 10
            color: "transparent"
            border.color: Qt.rgba(0.72, 0.58, 0.38, 0.6)
            border.width: 2
        }
        Seal {
            anchors.centerIn: parent
            size: 120
            text: card.presenter ? card.presenter.back_text : ""
            color: Theme.ink
        }
    }
}
