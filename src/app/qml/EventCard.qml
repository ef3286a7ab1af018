import QtQuick

// One card of the main-event stack: the scene card with its exploration at the bottom, or an
// opened event laid over it.
Item {
    id: root
    objectName: presenter && presenter.is_scene_card ? "scene_card" : "opened_card"
    property QtObject presenter
    readonly property bool sceneCard: presenter ? presenter.is_scene_card : false
    readonly property bool enemyCard: presenter ? presenter.countdown_visible : false
    readonly property bool shopCard: presenter ? presenter.shop_visible : false
    readonly property bool chessCard: presenter !== null && presenter.qiju !== null

    // The card itself: ink on ink, a cinnabar rim for an opened event.
    Rectangle {
        anchors.fill: parent
        radius: 14
        gradient: Gradient {
            GradientStop { position: 0.0; color: root.sceneCard ? Theme.inkWarm : "#261b17" }
            GradientStop { position: 1.0; color: Theme.ink }
        }
        border.color: root.sceneCard ? Theme.inkMist : Theme.cinnabarDeep
        border.width: root.sceneCard ? 3 : 5
    }
    // Opened cards take every press that lands on them: the card beneath is out of reach.
    MouseArea {
        anchors.fill: parent
        enabled: !root.sceneCard
    }

    EventArt {
        id: picture
        x: 30; y: 30
        width: parent.width - 60
        // An enemy's card leaves room below for its figures and buttons.
        height: root.sceneCard ? 600 : root.enemyCard ? 340 : root.shopCard ? 200 : 440
        pic: root.presenter ? root.presenter.pic : ""
        visible: !root.chessCard
    }
    // The chess scene shows its board where the picture would be. The parts of a kind of card
    // are built only on a card of that kind, and kept once built.
    KeptLoader {
        x: picture.x; y: picture.y
        width: picture.width; height: picture.height
        needed: root.chessCard
        sourceComponent: QijuBoardView {
            visible: presenter !== null
            presenter: root.presenter ? root.presenter.qiju : null
        }
    }
    Seal {
        visible: text.length > 0 && !root.chessCard
        x: picture.x + 24; y: picture.y + 24
        size: 110
        text: root.presenter ? root.presenter.kind_caption : ""
    }

    BrushStroke {
        anchors.horizontalCenter: name.horizontalCenter
        anchors.top: name.bottom
        anchors.topMargin: -10
        width: Math.max(name.width + 80, 300); height: 34
        color: Theme.cinnabar
        opacity: 0.85
    }
    Text {
        id: name
        objectName: "card_name"
        anchors.horizontalCenter: parent.horizontalCenter
        y: picture.y + picture.height + 14
        text: root.presenter ? root.presenter.name : ""
        textFormat: Text.PlainText
        color: Theme.paper
        font.family: Theme.serif
        font.bold: true
        font.pixelSize: root.sceneCard ? 110 : 90
        font.letterSpacing: 20
    }

    // Progress, and the status line under it.
    InkBar {
        id: progress
        visible: root.presenter && root.presenter.progress_visible
        x: 60; y: name.y + name.height + 40
        width: parent.width - 120
        height: 26
        value: root.presenter ? root.presenter.progress_value : 0
        to: root.presenter ? root.presenter.progress_max : 1
        fill: Theme.gold
    }
    Text {
        id: status
        objectName: "scene_status"
        visible: root.presenter && root.presenter.status_visible
        x: 60; y: progress.y + 46
        width: parent.width - 120
        text: root.presenter ? root.presenter.status_text : ""
        textFormat: Text.PlainText
        color: Theme.paper
        font.family: Theme.serif
        font.pixelSize: 50
    }

    // The exploration panel: the run of the current interval and what the last tick gave.
    Item {
        id: panel
        visible: root.presenter && root.presenter.panel_visible
        x: 60; y: status.y + 100
        width: 560; height: 150
        InkBar {
            objectName: "interval_bar"
            y: 60
            width: parent.width
            height: 14
            value: root.presenter ? root.presenter.interval_value : 0
            to: root.presenter ? root.presenter.interval_max : 1
            fill: Theme.cinnabar
        }
        Text {
            objectName: "gain_label"
            x: 0; y: -10
            text: root.presenter ? root.presenter.gain_text : ""
            textFormat: Text.PlainText
            color: root.presenter ? root.presenter.gain_color : Theme.paper
            style: Text.Outline
            styleColor: Theme.ink
            scale: root.presenter ? root.presenter.gain_scale : 1
            transformOrigin: Item.Center
            font.family: Theme.serif
            font.bold: true
            font.pixelSize: 72
            anchors.right: parent.right
        }
    }

    // The exploration button: a round cinnabar seal.
    Rectangle {
        id: explore
        objectName: "explore_button"
        visible: root.presenter && root.presenter.explore_visible
        enabled: root.presenter && root.presenter.explore_enabled
        opacity: enabled ? 1 : 0.4
        x: parent.width - width - 60
        y: parent.height - height - 50
        width: 210; height: 210
        radius: width / 2
        color: exploreArea.pressed ? Theme.cinnabarDeep : Theme.cinnabar
        border.color: Theme.paper
        border.width: 5
        Text {
            anchors.centerIn: parent
            anchors.horizontalCenterOffset: text === "▶" ? 8 : 0
            text: root.presenter ? root.presenter.explore_text : ""
            textFormat: Text.PlainText
            color: Theme.paper
            font.pixelSize: 100
        }
        MouseArea {
            id: exploreArea
            anchors.fill: parent
            onClicked: root.presenter.explore()
        }
    }

    // An opened event: its description and what can be done with it.
    Text {
        objectName: "card_detail"
        visible: root.presenter && root.presenter.detail_visible
        x: 70; y: progress.visible ? progress.y + 70 : name.y + name.height + 50
        width: parent.width - 140
        text: root.presenter ? root.presenter.detail_text : ""
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        color: Theme.paperDim
        font.family: Theme.serif
        font.pixelSize: 44
        lineHeight: 1.3
    }
    Column {
        id: countdown
        objectName: "enemy_countdown"
        visible: root.presenter && root.presenter.countdown_visible
        x: 70; y: name.y + name.height + 40
        width: parent.width - 140
        spacing: 22
        InkBar {
            width: parent.width
            height: 30
            value: root.presenter ? root.presenter.countdown_value : 0
            to: root.presenter ? root.presenter.countdown_max : 1
            trough: Theme.cinnabarDeep
            fill: root.presenter && root.presenter.frozen ? Theme.paperDim : Theme.cinnabar
        }
        Text {
            objectName: "card_countdown"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: root.presenter ? root.presenter.countdown_text : ""
            textFormat: Text.PlainText
            color: Theme.paper
            font.family: Theme.serif
            font.pixelSize: 56
        }
    }
    KeptLoader {
        x: 50; y: countdown.y + countdown.height + 40
        width: parent.width - 100
        height: parent.height - y - 50
        needed: (root.presenter !== null && root.presenter.enemy_mode_visible)
        sourceComponent: EnemyCardMode {
            visible: root.presenter && root.presenter.enemy_mode_visible
            presenter: root.presenter ? root.presenter.enemy_mode : null
        }
    }
    Column {
        id: shopState
        visible: root.presenter && root.presenter.shop_visible
        x: 70; y: name.y + name.height + 60
        width: parent.width - 140
        spacing: 22
        Text {
            objectName: "card_shop_label"
            text: root.presenter ? root.presenter.shop_label : ""
            textFormat: Text.PlainText
            color: root.presenter && root.presenter.shop_open ? Theme.gold : Theme.paperDim
            font.family: Theme.serif
            font.bold: true
            font.pixelSize: 56
        }
        InkBar {
            width: parent.width
            height: 26
            value: root.presenter ? root.presenter.shop_value : 0
            from: root.presenter ? root.presenter.shop_min : 0
            to: root.presenter ? root.presenter.shop_max : 1
            fill: root.presenter && root.presenter.shop_open ? Theme.gold : Theme.inkMist
        }
        Text {
            objectName: "shop_status"
            text: root.presenter ? root.presenter.status_text : ""
            textFormat: Text.PlainText
            color: Theme.paper
            font.family: Theme.serif
            font.pixelSize: 48
        }
    }
    KeptLoader {
        x: 50; y: shopState.y + shopState.height + 16
        width: parent.width - 100
        needed: root.shopCard
        sourceComponent: ShopStockPanel {
            visible: root.presenter && root.presenter.shop_visible
            presenter: root.presenter ? root.presenter.shop_stock : null
        }
    }
    Item {
        objectName: "card_enter"
        visible: root.presenter && root.presenter.enter_visible
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height - height - 60
        width: enter.width; height: enter.height
        InkButton {
            id: enter
            objectName: "enter_button"
            text: root.presenter ? root.presenter.enter_text : ""
            onClicked: root.presenter.enter()
        }
    }
    Item {
        objectName: "card_view"
        visible: root.presenter && root.presenter.view_visible
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height - height - 60
        width: view.width; height: view.height
        InkButton {
            id: view
            objectName: "view_button"
            text: root.presenter ? root.presenter.view_text : ""
            onClicked: root.presenter.view()
        }
    }

    // Close: a small seal in the corner of an opened card.
    Item {
        objectName: "card_close"
        visible: root.presenter && root.presenter.close_visible
        x: parent.width - width - 20; y: 20
        width: close.width; height: close.height
        Rectangle {
            id: close
            objectName: "close_button"
            width: 150; height: 84
            radius: 10
            color: closeArea.pressed ? Theme.cinnabarDeep : Theme.ink
            border.color: Theme.cinnabar
            border.width: 4
            Text {
                anchors.centerIn: parent
                text: root.presenter ? root.presenter.close_text : ""
                textFormat: Text.PlainText
                color: Theme.paper
                font.family: Theme.serif
                font.bold: true
                font.pixelSize: 42
            }
            MouseArea {
                id: closeArea
                anchors.fill: parent
                onClicked: root.presenter.close()
            }
        }
    }

    // Over everything on the card, its close button included, while it asks.
    KeptLoader {
        anchors.fill: parent
        z: 20
        needed: (root.presenter !== null && root.presenter.enemy_mode !== null)
        sourceComponent: CheckPanel {
            presenter: root.presenter && root.presenter.enemy_mode ? root.presenter.enemy_mode.check_panel : null
        }
    }
}
