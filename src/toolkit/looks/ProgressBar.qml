import QtQuick
import Sorvane.Toolkit

// A rounded bar, filled from the left to `value`, which runs from 0 to 1.
Rectangle {
    id: root

    property real value
    property alias fillColor: fill.color

    implicitHeight: 10 * Theme.dp
    radius: height / 2
    color: Theme.line
    Accessible.role: Accessible.ProgressBar

    Rectangle {
        id: fill

        width: Math.max(height, Math.min(root.value, 1) * root.width)
        height: root.height
        visible: root.value > 0
        radius: root.radius
        color: Theme.leaf
    }
}
