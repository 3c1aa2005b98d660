import QtQuick
import Sorvane.Toolkit

// The tail of a speech bubble, as a child of the bubble: a triangle in a square, cut from a square on its corner.
// It is no Shape, because the software renderer draws those even when they have scrolled out of sight.
Item {
    id: root

    required property Rectangle bubble
    property real size: 10 * Theme.dp
    property bool pointsLeft: true
    // The tip is half way down, not at the foot.
    property bool isSymmetric: false

    readonly property real lineWidth: bubble.border.width

    x: pointsLeft ? lineWidth - size : bubble.width - lineWidth
    y: Math.round((bubble.height - size) / 2)
    width: size
    height: size
    clip: true

    Item {
        x: root.pointsLeft ? root.size : 0
        y: root.isSymmetric ? root.size / 2 : root.size
        transform: Scale { yScale: root.isSymmetric ? 0.5 : 1 }

        Rectangle {
            anchors.centerIn: parent
            width: Math.SQRT2 * root.size
            height: width
            rotation: 45
            antialiasing: true
            color: root.bubble.color
            border.color: root.bubble.border.color
            border.width: (root.isSymmetric ? 1.5 : 1) * root.lineWidth
        }
    }
    Rectangle {
        anchors.bottom: parent.bottom
        width: root.size
        height: root.lineWidth
        visible: !root.isSymmetric
        color: root.bubble.border.color
    }
}
