import QtQuick

// Builds its item the first time `needed` holds and keeps it from then on: a part that is
// hidden at first costs nothing until it is first shown.
Loader {
    property bool needed: false
    active: false
    onNeededChanged: if (needed) active = true
    Component.onCompleted: if (needed) active = true
}
