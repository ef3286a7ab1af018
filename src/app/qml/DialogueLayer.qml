import QtQuick

// The dialogue layer of the game scene: a window for each open dialogue and, above them, the
// name entry. It draws nothing of its own and lets input through while nothing is open.
Item {
    id: root
    objectName: "dialogue_layer"
    property QtObject presenter
    z: presenter.layer_z

    Repeater {
        id: windows
        model: root.presenter.windows
        delegate: DialogueWindow {
            required property QtObject modelData
            width: root.width
            height: root.height
            z: root.presenter.window_z
            presenter: modelData
        }
    }

    // A list of none or one, so that a panel being removed never sees its presenter go null.
    Repeater {
        model: root.presenter.name_entry ? [root.presenter.name_entry] : []
        delegate: NameEntry {
            required property QtObject modelData
            width: root.width
            height: root.height
            z: root.presenter.name_entry_z
            presenter: modelData
        }
        // The keys go back to the dialogue once the name is written.
        onItemRemoved: if (windows.count > 0) windows.itemAt(windows.count - 1).forceActiveFocus()
    }
}
