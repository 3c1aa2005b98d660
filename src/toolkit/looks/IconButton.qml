import QtQuick
import Sorvane.Toolkit

// An icon that takes taps, optionally on a disc.
TapArea {
    id: root

    property alias icon: glyph.name
    property alias color: glyph.color
    property alias filled: glyph.filled
    property alias iconSize: glyph.size
    property color discColor: "transparent"

    implicitWidth: Theme.touch
    implicitHeight: Theme.touch
    opacity: down ? 0.6 : 1

    Rectangle {
        anchors.centerIn: parent
        width: Math.min(root.width, root.height)
        height: width
        radius: width / 2
        color: root.discColor
    }
    Icon {
        id: glyph

        anchors.centerIn: parent
    }
}
