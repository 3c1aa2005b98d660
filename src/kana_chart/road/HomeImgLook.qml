import QtQuick
import Sorvane.KanaChart
import Sorvane.Shell
import Sorvane.Toolkit

HomeItemArea {
    id: root

    required property HomeImg panel

    objectName: "mascot"
    item: panel
    accessibleName: Config.language.text("road.mascot")

    Picture {
        objectName: "picture"
        anchors.fill: parent
        path: root.panel.imgUrl
        scale: root.down ? 0.96 : 1
        transformOrigin: Item.Bottom

        Behavior on scale { NumberAnimation { duration: Theme.quick } }
    }
}
