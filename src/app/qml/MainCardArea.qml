import QtQuick

// The centre of the game scene: the stack of event cards, the two rows of revealed events
// and the log button. Self-contained: give it its presenter and a place.
Item {
    id: root
    objectName: "main_card_area"
    property QtObject presenter
    width: 1080
    height: 1950
    readonly property int rowTop: height - 700

    Item {
        id: stack
        x: 50; y: 30
        width: parent.width - 100
        height: root.rowTop - 60
        Repeater {
            model: root.presenter ? root.presenter.cards : []
            delegate: EventCard {
                required property QtObject modelData
                required property int index
                presenter: modelData
                // Each opened card lies a little lower and narrower than the one beneath it.
                x: index === 0 ? 0 : 24 + 12 * index
                y: index === 0 ? 0 : 36 + 24 * index
                width: stack.width - 2 * x
                height: stack.height - y
                z: index
            }
        }
    }

    // The log button: a slim cinnabar tab on the right edge, once the opening is over.
    Rectangle {
        id: logButton
        objectName: "log_button"
        visible: root.presenter && root.presenter.log_button_visible
        z: 10
        x: parent.width - width + 8
        y: 120
        width: 92; height: 220
        radius: 12
        color: logArea.pressed ? Theme.cinnabarDeep : Theme.cinnabar
        border.color: Theme.paper
        border.width: 3
        Text {
            anchors.centerIn: parent
            anchors.horizontalCenterOffset: -4
            text: root.presenter ? root.presenter.log_button_text.split("").join("\n") : ""
            textFormat: Text.PlainText
            color: Theme.paper
            font.family: Theme.serif
            font.bold: true
            font.pixelSize: 46
            lineHeight: 1.1
            horizontalAlignment: Text.AlignHCenter
        }
        MouseArea {
            id: logArea
            anchors.fill: parent
            onClicked: root.presenter.press_log_button()
        }
    }

    // The rows: scenes above, everything else below, in the order they were revealed.
    Column {
        x: 40; y: root.rowTop
        width: parent.width - 80
        spacing: 18
        Repeater {
            model: root.presenter ? [
                { caption: root.presenter.upper_caption, cards: root.presenter.upper_row },
                { caption: root.presenter.lower_caption, cards: root.presenter.lower_row }
            ] : []
            delegate: Item {
                required property var modelData
                width: parent.width
                height: 330
                Rectangle {
                    anchors.fill: parent
                    radius: 12
                    color: Theme.ink
                    opacity: 0.55
                    border.color: Theme.inkMist
                    border.width: 2
                }
                Text {
                    x: 16
                    anchors.verticalCenter: parent.verticalCenter
                    text: modelData.caption.split("").join("\n")
                    textFormat: Text.PlainText
                    color: Theme.paperDim
                    font.family: Theme.serif
                    font.pixelSize: 38
                    lineHeight: 1.1
                }
                Flickable {
                    id: flick
                    x: 70; y: 4
                    width: parent.width - 86
                    height: parent.height - 8
                    clip: true
                    contentWidth: row.width
                    flickableDirection: Flickable.HorizontalFlick
                    boundsBehavior: Flickable.StopAtBounds
                    Row {
                        id: row
                        spacing: 16
                        leftPadding: 14
                        rightPadding: 14
                        topPadding: 14
                        Repeater {
                            model: modelData.cards
                            delegate: FoundEventCard {
                                required property QtObject modelData
                                presenter: modelData
                            }
                        }
                    }
                }
                // More cards lie beyond an edge: the row fades out there under an arrow.
                RowEdge {
                    objectName: "row_more_before"
                    visible: flick.contentWidth > flick.width && !flick.atXBeginning
                    x: flick.x; y: flick.y
                    height: flick.height
                    pointsRight: false
                }
                RowEdge {
                    objectName: "row_more_after"
                    visible: flick.contentWidth > flick.width && !flick.atXEnd
                    x: flick.x + flick.width - width; y: flick.y
                    height: flick.height
                    pointsRight: true
                }
            }
        }
    }
}
