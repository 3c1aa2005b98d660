import QtQuick
import Sorvane.Media
import Sorvane.Shell
import Sorvane.Toolkit

Item {
    id: root

    required property ProgressGroup panel

    implicitHeight: panel.isShowTrack ? Theme.touch : bar.height

    ProgressBar {
        id: bar

        objectName: "progressRect"
        anchors.verticalCenter: parent.verticalCenter
        width: root.width
        height: 6 * Theme.dp
        value: root.panel.progressRect
        fillColor: Theme.sun
    }
    TapArea {
        id: thumb

        objectName: "track"
        anchors.verticalCenter: parent.verticalCenter
        x: root.panel.track * root.width - width / 2
        width: Theme.touch
        height: Theme.touch
        visible: root.panel.isShowTrack
        preventStealing: true
        accessibleName: Config.language.text("video.position")
        Accessible.role: Accessible.Slider
        onPressed: mouse => root.panel.grab((thumb.x + mouse.x) / root.width)
        onPositionChanged: mouse => root.panel.drag((thumb.x + mouse.x) / root.width)
        onReleased: root.panel.release()
        onCanceled: root.panel.release()

        Rectangle {
            anchors.centerIn: parent
            width: (thumb.pressed ? 24 : 18) * Theme.dp
            height: width
            radius: width / 2
            color: Theme.white
            border.width: 3 * Theme.dp
            border.color: Theme.sun
        }
    }
}
