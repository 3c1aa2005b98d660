import QtQuick
import Sorvane.KanaChart
import Sorvane.Toolkit

// Dims what it slides over, and keeps touches from it.
Scrim {
    id: root

    required property PlayGroup panel

    color: Qt.alpha(Theme.scrim, Theme.scrim.a * Math.max(0, 1 - panel.y / Stage.height))

    Rectangle {
        y: root.panel.y
        width: root.width
        height: root.height
        color: Theme.white

        PanelView { anchors.fill: parent; panel: root.panel.activity }
        // An activity takes touches as soon as it begins to show through.
        Scrim {
            objectName: "cover"
            anchors.fill: parent
            color: Theme.white
            opacity: root.panel.cover.alpha
            visible: opacity > 0
            enabled: opacity === 1
        }
    }
}
