pragma Singleton
import QtQuick

// The ink-and-cinnabar palette and the one face every view uses.
QtObject {
    readonly property color night: "#070606"
    readonly property color ink: "#0e0c0b"
    readonly property color inkWarm: "#1f1915"
    readonly property color inkMist: "#3b342f"
    readonly property color ridgeFar: "#3d3633"
    readonly property color ridgeMid: "#2c2623"
    readonly property color ridgeNear: "#141110"
    readonly property color paper: "#eadfc8"
    readonly property color paperDim: "#a89c88"
    readonly property color cinnabar: "#c0392b"
    readonly property color cinnabarDeep: "#7e1f16"
    readonly property color gold: "#b89560"
    readonly property string serif: "Noto Serif CJK SC"
}
