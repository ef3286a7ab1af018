import QtQuick

// A side's three gauges (a GaugePanel): HP, AP and MP. `elementsGone` of them, with their
// labels, have already left the screen. The labels are named `side`_hp, _ap and _mp.
Column {
    id: block
    // The battle speed: every animation here runs that many times as fast.
    property real pace: 1
    property QtObject presenter
    property int elementsGone: 0
    property string side
    spacing: 6

    GaugeRow {
        width: block.width
        pace: block.pace
        labelShown: block.elementsGone < 1
        gridShown: block.elementsGone < 2
        label: block.presenter.hp_text
        labelName: block.side + "_hp"
        value: block.presenter.hp
        cells: block.presenter.hp_cells
        fill: Theme.cinnabar
    }
    GaugeRow {
        width: block.width
        pace: block.pace
        labelShown: block.elementsGone < 3
        gridShown: block.elementsGone < 4
        label: block.presenter.ap_text
        labelName: block.side + "_ap"
        value: block.presenter.ap
        cells: block.presenter.ap_cells
        fill: Theme.gold
    }
    GaugeRow {
        width: block.width
        pace: block.pace
        labelShown: block.elementsGone < 5
        gridShown: block.elementsGone < 6
        label: block.presenter.mp_text
        labelName: block.side + "_mp"
        value: block.presenter.mp
        cells: block.presenter.mp_cells
        fill: "#3f7fa8"
    }
}
