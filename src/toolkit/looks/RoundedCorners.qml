import QtQuick
import Sorvane.Toolkit

// Rounds the corners of its parent, a picture on a plain ground, by painting the ground over them.
Item {
    id: root

    property real radius: Theme.radius
    property color ground: Theme.white

    anchors.fill: parent
    clip: true

    Rectangle {
        anchors.fill: parent
        anchors.margins: -border.width
        radius: root.radius + border.width
        color: "transparent"
        border.width: Math.ceil(root.radius / 2)
        border.color: root.ground
    }
}
