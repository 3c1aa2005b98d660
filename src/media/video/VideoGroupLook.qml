import QtQuick
import Sorvane.Media
import Sorvane.Shell
import Sorvane.Toolkit

// The host gives it the size of the lesson's pictures.
Rectangle {
    id: root

    required property VideoGroup panel

    color: Theme.ink

    TapArea {
        objectName: "videoUi"
        anchors.fill: parent
        preventStealing: true
        accessibleName: Config.language.text("video.play")
        onClicked: root.panel.tap()

        VideoSurface {
            anchors.fill: parent
            frame: root.panel.frame
        }
    }
    Rectangle {
        objectName: "videoStopState"
        anchors.centerIn: parent
        width: 72 * Theme.dp
        height: width
        radius: width / 2
        visible: root.panel.videoStopState
        color: Theme.scrim

        Icon {
            anchors.centerIn: parent
            name: "play"
            size: 34 * Theme.dp
            color: Theme.white
            filled: true
        }
    }
    Spinner {
        objectName: "busyLoading"
        anchors.centerIn: parent
        visible: root.panel.busyLoading && !root.panel.videoStopState
        color: Theme.white
    }
    PanelView {
        // At the top, since the video's captions are at the bottom.
        x: 1.5 * Theme.margin
        width: root.width - 2 * x
        panel: root.panel.progressGroup
    }
    Rectangle {
        objectName: "erroTip"
        anchors.fill: parent
        visible: root.panel.erroTip
        color: Theme.paper

        EmptyNote {
            icon: "wifi-off"
            text: Config.language.text("video.error")
        }
    }
}
