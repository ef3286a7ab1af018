import QtQuick

// Where a bottom-bar panel opens: its caption as the title, its content in a scroll area,
// and the up and down buttons beside it.
Item {
    id: area
    objectName: "panel_area"
    property QtObject presenter
    visible: presenter.open

    Rectangle {
        anchors.fill: parent
        color: Theme.ink
        opacity: 0.97
        // The panel covers the main screen, clicks included.
        MouseArea { anchors.fill: parent }
    }
    Rectangle {
        anchors.fill: parent
        anchors.margins: 30
        radius: 24
        color: "#16110f"
        border.color: Qt.rgba(0.72, 0.58, 0.38, 0.35)
        border.width: 2
    }

    BrushStroke {
        x: 70; y: 64
        width: 420; height: 150
        color: Theme.cinnabar
    }
    Text {
        objectName: "panel_title"
        x: 120; y: 72
        height: 130
        verticalAlignment: Text.AlignVCenter
        text: area.presenter.title
        color: Theme.paper
        font.family: Theme.serif
        font.bold: true
        font.pixelSize: 86
        font.letterSpacing: 24
    }

    Flickable {
        id: scroller
        objectName: "panel_content"
        x: 70; y: 250
        width: parent.width - 240
        height: parent.height - 310
        clip: true
        interactive: false
        contentHeight: content.height
        contentY: area.presenter.scroll_y
        onContentHeightChanged: area.presenter.set_extent(contentHeight, height)
        onHeightChanged: area.presenter.set_extent(contentHeight, height)
        // The open panel's view, built anew for each opening.
        Item {
            id: content
            width: scroller.width
            height: panelView.height
            Loader {
                id: panelView
                objectName: "panel_view"
                width: parent.width
                property int serial: area.presenter.content_serial
                onSerialChanged: area.presenter.content ? setSource(area.presenter.content_view, { presenter: area.presenter.content }) : setSource("")
            }
        }
    }

    Column {
        anchors.right: parent.right
        anchors.rightMargin: 60
        y: 250
        spacing: 30
        Repeater {
            model: [
                { name: "panel_up", text: area.presenter.up_text, down: false },
                { name: "panel_down", text: area.presenter.down_text, down: true }
            ]
            delegate: Rectangle {
                required property var modelData
                objectName: modelData.name
                width: 100; height: 140
                radius: 50
                color: press.pressed ? Theme.cinnabarDeep : Theme.inkWarm
                border.color: Theme.cinnabar
                border.width: 3
                Text {
                    anchors.centerIn: parent
                    text: parent.modelData.text
                    color: Theme.paper
                    font.pixelSize: 48
                }
                MouseArea {
                    id: press
                    anchors.fill: parent
                    onPressed: parent.modelData.down ? area.presenter.hold_down() : area.presenter.hold_up()
                    onReleased: area.presenter.release()
                    onCanceled: area.presenter.release()
                }
            }
        }
    }
}
