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
    // only builds them.
    readonly property var readAhead: ["SceneScreen.qml", "MainCardArea.qml", "DialogueLayer.qml"]
        .map(file => Qt.createComponent(file, Component.Asynchronous))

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

        Loader {
            id: screen
            objectName: "screen_loader"
            anchors.fill: parent
            focus: true
            // The presenter is given at creation, so no binding ever sees the view without it.
            Component.onCompleted: setSource(window.host.view, { presenter: window.host.presenter })
        }
        Connections {
            target: window.host
            function onScreen_changed() { screen.setSource(window.host.view, { presenter: window.host.presenter }) }
        }
    }
}
