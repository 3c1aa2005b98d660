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

        // The start picture, decoded while the window was being made.
        Image {
            objectName: "splash"
            source: "image://early/" + root.panel.splashPicture
            fillMode: Image.PreserveAspectCrop
            cache: false
        }
    }
}
