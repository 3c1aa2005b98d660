pragma ComponentBehavior: Bound

import QtQuick
import Sorvane.Toolkit

Item {
    id: root

    required property ArrayGroup panel
    property bool japanese: true

    objectName: "arrayGroup"
    implicitWidth: panel.width
    implicitHeight: panel.height
    enabled: panel.enabled

    Repeater {
        model: root.panel.chips

        ChipLook {
            objectName: "chip"
            japanese: root.japanese
        }
    }
}
