import QtQuick
import Sorvane.Toolkit

// The label that bobs above a step which the learner may take.
Item {
    id: root

    property alias labelStr: caption.text
    property color labelColr
    property bool isBobbing
    readonly property real lift: 5 * Theme.dp
    readonly property int moveTime: 700

    objectName: "upDown"

    Rectangle {
        id: box

        x: (root.width - width) / 2
        y: -root.lift
        width: Math.max(root.width, caption.implicitWidth + 1.5 * Theme.margin)
        height: root.height
        radius: 0.36 * height
        color: Theme.white
        border { width: 2 * Theme.dp; color: root.labelColr }

        SequentialAnimation on y {
            running: root.isBobbing
            loops: Animation.Infinite

            NumberAnimation { to: 0; duration: root.moveTime; easing.type: Easing.InOutSine }
            NumberAnimation { to: -root.lift; duration: root.moveTime; easing.type: Easing.InOutSine }
        }

        Rectangle {
            x: (box.width - width) / 2
            y: box.height - 0.6 * height
            width: 0.36 * box.height
            height: width
            radius: 2 * Theme.dp
            rotation: 45
            z: -1
            color: root.labelColr
        }
        Label {
            id: caption

            anchors.centerIn: parent
            size: Theme.smallSize
            fontSizeMode: Text.FixedSize
            color: Qt.darker(root.labelColr, 1.15)
            bold: true
            Accessible.ignored: true
        }
    }
}
