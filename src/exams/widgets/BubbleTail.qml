import QtQuick
import Sorvane.Toolkit

// The tail of a speech bubble: half of a square on its corner. Put it on the bubble's outline.
Item {
    id: root

    property real size: 10 * Theme.dp
    property bool pointsLeft: true
    property color color: Theme.white
    property color outline: Theme.line

    width: size
    height: 2 * size
    clip: true

    Rectangle {
        x: (root.pointsLeft ? root.width : 0) - width / 2
        anchors.verticalCenter: parent.verticalCenter
        width: Math.SQRT2 * root.size
        height: width
        rotation: 45
        antialiasing: true
        color: root.color
        border.color: root.outline
        border.width: 2 * Theme.hairline
    }
}
