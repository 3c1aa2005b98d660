pragma ComponentBehavior: Bound

import QtQuick
import Sorvane.Toolkit

Item {
    id: root

    required property AnswerArrayGroup panel
    property bool japanese: true

    objectName: "answerGroup"
    implicitWidth: panel.width
    implicitHeight: panel.rowCount * panel.rowHeight
    enabled: panel.enabled

    Repeater {
        model: root.panel.rowCount

        AnswerRowGroup {
            required property int index

            y: Math.round(index * (root.panel.rowHeight - 1))
            width: root.width
            height: Math.round((index + 1) * (root.panel.rowHeight - 1)) + 1 - y
        }
    }
    Repeater {
        model: root.panel.chips

        ChipLook {
            objectName: "chip"
            japanese: root.japanese

            Behavior on x { Glide {} }
            Behavior on y { Glide {} }
        }
    }

    component Glide: NumberAnimation {
        duration: Theme.quick
        easing.type: Easing.OutCubic
    }
}
