pragma ComponentBehavior: Bound

import QtQuick
import Sorvane.Shell
import Sorvane.Toolkit

Rectangle {
    id: root

    required property SorvaneJanpanese panel

    color: Theme.sky

    PanelView {
        anchors.fill: parent
        panel: root.panel.navigator
    }
    PanelView {
        anchors.fill: parent
        panel: root.panel.toast
    }
    Lazy {
        anchors.fill: parent
        active: root.panel.splash.visible

        Picture {
            objectName: "splash"
            path: root.panel.splashPicture
            fillMode: Image.PreserveAspectCrop
            cache: false
            // Shown for a frame or two: scaling it while it is drawn costs less than scaling it while decoding.
            sourceSize: undefined
        }
    }
}
