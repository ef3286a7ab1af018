import QtQuick

// The chess board in the scene card's picture place: the 81 cells on the left, the rewards
// of the day on the right, the newest at the bottom.
Item {
    id: board
    objectName: "qiju_board"
    property QtObject presenter

    Rectangle {
        anchors.fill: parent
        radius: 12
        color: "#120e0c"
        border.color: Theme.inkMist
        border.width: 2
    }
    Grid {
        id: grid
        x: 14; y: (parent.height - height) / 2
        columns: board.presenter ? board.presenter.columns : 9
        readonly property real side: Math.floor((Math.min(board.height, board.width * 0.62) - 28) / columns)
        Repeater {
            model: board.presenter ? board.presenter.cells : null
            delegate: QijuCell {
                required property QtObject item
                presenter: item
                width: grid.side; height: grid.side
            }
        }
    }
    ListView {
        id: rewards
        objectName: "qiju_rewards"
        x: grid.x + grid.width + 20; y: 16
        width: parent.width - x - 16
        // Whole lines only, so the oldest line in sight is never cut in half.
        readonly property int lineHeight: 52
        height: Math.floor((parent.height - 32) / lineHeight) * lineHeight
        clip: true
        interactive: false
        model: board.presenter ? board.presenter.rewards : []
        onCountChanged: positionViewAtEnd()
        delegate: Text {
            required property string modelData
            width: rewards.width
            height: rewards.lineHeight
            verticalAlignment: Text.AlignVCenter
            text: modelData
            textFormat: Text.PlainText
            elide: Text.ElideRight
            color: Theme.paper
            font.family: Theme.serif
            font.pixelSize: 30
        }
    }
}
