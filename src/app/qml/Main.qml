import QtQuick
import QtQuick.Window

// The window: a portrait canvas of 1080 x 2340 design pixels, scaled to fit and letterboxed.
Window {
    id: window
    required property QtObject host
    width: 540
    height: 1170
    visible: true
    color: Theme.night
    title: "五心"
    // The scene's views are read in while the start screen plays, so that entering the scene
    // only builds them; not before the first frame is shown, which they would hold back.
    property var readAhead: []
    Connections {
        target: window
        enabled: window.readAhead.length === 0
        function onFrameSwapped() {
            window.readAhead = ["SceneScreen.qml", "MainCardArea.qml", "DialogueLayer.qml"]
                .map(file => Qt.createComponent(file, Component.Asynchronous))
        }
    }

    Item {
        id: canvas
        objectName: "canvas"
        width: 1080
        height: 2340
        transformOrigin: Item.TopLeft
        scale: Math.min(window.width / width, window.height / height)
        x: (window.width - width * scale) / 2
        y: (window.height - height * scale) / 2
        clip: true
        focus: true
        // The system back key and Escape never close the game; screens may use them first.
        Keys.onPressed: (event) => event.accepted = event.key === Qt.Key_Back || event.key === Qt.Key_Escape

        // The screen on show and the next one. When the host builds ahead (play in real time)
        // the next is built a slice at a time between frames and takes over once whole, so the
        // window never stops for it; otherwise it is built at once, and each run of a script
        // shows the same frames.
        property Loader shown: first
        function open() {
            const next = shown === first ? second : first
            // A change that comes while the last is still being built drops the half-built view
            // and is built at once: the screen on show must not outlive its presenter.
            const building = next.status === Loader.Loading
            if (building) next.setSource("")
            next.asynchronous = window.host.build_ahead && !building
            // The presenter is given at creation, so no binding ever sees the view without it.
            next.setSource(window.host.view, { presenter: window.host.presenter })
        }
        function take_over(next) {
            if (next === shown || next.status !== Loader.Ready) return
            const old = shown
            shown = next
            window.host.view_shown()
            next.focus = true
            old.setSource("")
        }
        Loader {
            id: first
            objectName: "screen_loader"
            anchors.fill: parent
            visible: canvas.shown === first
            focus: true
            onLoaded: if (canvas.shown === first) window.host.view_shown(); else canvas.take_over(first)
        }
        Loader {
            id: second
            objectName: "screen_loader"
            anchors.fill: parent
            visible: canvas.shown === second
            onLoaded: canvas.take_over(second)
        }
        // The screen on show stays in sight while the next is built, but its presenter is
        // retired: presses on it go nowhere until the next takes over.
        MouseArea {
            anchors.fill: parent
            visible: first.status === Loader.Loading || second.status === Loader.Loading
        }
        Component.onCompleted: first.setSource(window.host.view, { presenter: window.host.presenter })
        Connections {
            target: window.host
            function onScreen_changed() { canvas.open() }
        }
    }
}
