import QtQuick
import Sorvane.Toolkit

// A label on a raised chip.
Rectangle {
    id: root

    required property string modelData

    objectName: "onePhoneticRender"
    width: label.implicitWidth + 2 * Theme.margin
    height: 36 * Theme.dp
    radius: Theme.radius
    color: Theme.line

    Rectangle {
        width: root.width
        height: root.height - 3 * Theme.dp
        radius: root.radius
        color: Theme.skyPale

        Label {
            id: label

            anchors.centerIn: parent
            text: root.modelData
        }
    }
}
