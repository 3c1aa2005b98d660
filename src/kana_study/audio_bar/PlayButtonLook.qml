import QtQuick
import QtQuick.Shapes
import Sorvane.KanaStudy
import Sorvane.Shell
import Sorvane.Toolkit

TapArea {
    id: root

    required property PlayButton panel

    objectName: "btn"
    opacity: down ? 0.7 : 1
    accessibleName: stopFace.visible ? Config.language.text("study.listen") : Config.language.text("study.stop")
    onClicked: panel.tap()

    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: Theme.sky
    }
    Shape {
        id: stopFace

        objectName: "stop"
        anchors.centerIn: parent
        anchors.horizontalCenterOffset: 0.04 * root.width
        width: 0.3 * root.width
        height: 0.37 * root.width
        visible: root.panel.state === PlayButton.Stop

        ShapePath {
            strokeColor: Theme.white
            strokeWidth: 2 * Theme.dp
            joinStyle: ShapePath.RoundJoin
            fillColor: Theme.white

            PathLine { y: stopFace.height; x: 0 }
            PathLine { x: stopFace.width; y: stopFace.height / 2 }
            PathLine { x: 0; y: 0 }
        }
    }
    Icon {
        objectName: "play"
        anchors.centerIn: parent
        visible: root.panel.state === PlayButton.Play
        name: "square"
        size: 0.42 * root.width
        color: Theme.white
        filled: true
    }
    Spinner {
        objectName: "busy"
        anchors.centerIn: parent
        visible: root.panel.state === PlayButton.Busy
        size: 0.55 * root.width
        color: Theme.white
    }
}
