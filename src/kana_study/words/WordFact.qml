import QtQuick
import Sorvane.Toolkit

// A caption over one fact about a word.
Rectangle {
    id: root

    property alias caption: caption.text
    property alias value: value.text

    implicitHeight: 74 * Theme.dp
    radius: Theme.radius
    color: Theme.paper

    Label {
        id: caption

        x: Theme.gap
        y: Theme.gap
        width: root.width - 2 * x
        height: 22 * Theme.dp
        size: Theme.captionSize
        color: Theme.inkSoft
        centered: true
    }
    Label {
        id: value

        anchors { left: caption.left; right: caption.right; top: caption.bottom; bottom: root.bottom }
        anchors.bottomMargin: Theme.gap
        size: Theme.titleSize
        japanese: true
        centered: true
    }
}
