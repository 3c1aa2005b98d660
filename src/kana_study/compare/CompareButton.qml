import QtQuick
import Sorvane.Toolkit

// A round button of a record-and-compare control, over its caption. Children go on the disc.
TapArea {
    id: root

    default property alias content: disc.data
    property alias picture: disc.path
    property real diameter: 58 * Theme.dp

    width: parent.width / 3
    height: parent.height

    children: [
        Picture {
            id: disc

            anchors.centerIn: parent
            anchors.verticalCenterOffset: -12 * Theme.dp
            width: root.diameter
            height: width
            scale: root.down ? 0.94 : 1
        },
        Label {
            id: caption

            anchors.bottom: parent.bottom
            width: root.width
            height: 32 * Theme.dp
            text: root.accessibleName
            size: Theme.captionSize
            color: Theme.inkSoft
            centered: true
            verticalAlignment: Text.AlignTop
            Accessible.ignored: true
        }
    ]
}
