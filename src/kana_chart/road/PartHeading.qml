import QtQuick
import Sorvane.KanaChart
import Sorvane.Toolkit

// The raised sign at the start of a part, which its mascot has walked across.
Rectangle {
    id: root

    required property SingleHomeGroup panel
    property int number

    radius: Theme.largeRadius
    color: panel.backColor

    Rectangle {
        id: face

        width: root.width
        height: root.height - 5 * Theme.dp
        radius: root.radius
        color: root.panel.topColor

        Footprint { x: face.width - 2.5 * width; y: 0.52 * face.height; path: root.panel.footprint }
        Footprint { x: face.width - 1.4 * width; y: 0.14 * face.height; path: root.panel.footprint }
        Rectangle {
            id: badge

            x: Theme.margin
            anchors.verticalCenter: parent.verticalCenter
            width: 48 * Theme.dp
            height: width
            radius: width / 2
            color: Theme.white

            Label {
                anchors.fill: parent
                text: root.number
                size: Theme.headlineSize
                color: Qt.darker(root.panel.topColor, 1.1)
                japanese: true
                bold: true
                centered: true
            }
        }
        Column {
            anchors { left: badge.right; right: parent.right; margins: 14 * Theme.dp }
            anchors.verticalCenter: parent.verticalCenter

            Label {
                width: parent.width
                height: 20 * Theme.dp
                text: root.panel.numClass
                size: Theme.captionSize
                color: Theme.white
                bold: true
            }
            Label {
                width: parent.width
                height: 34 * Theme.dp
                text: root.panel.title
                size: 22 * Theme.dp
                color: Theme.white
                style: Text.Raised
                styleColor: Qt.darker(root.panel.topColor, 1.25)
                bold: true
            }
        }
    }

    component Footprint: Picture {
        width: 32 * Theme.dp
        height: width
        rotation: 40
        opacity: 0.25
    }
}
