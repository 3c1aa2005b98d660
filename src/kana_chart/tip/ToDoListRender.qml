import QtQuick
import Sorvane.Toolkit

// One task of a mascot's tip, beside its empty tick box.
Rectangle {
    id: root

    property alias text: task.text
    property color boxColor

    radius: Theme.radius
    color: Theme.white

    Rectangle {
        id: box

        x: 12 * Theme.dp
        anchors.verticalCenter: parent.verticalCenter
        width: 20 * Theme.dp
        height: width
        radius: 5 * Theme.dp
        border { width: 2 * Theme.dp; color: root.boxColor }
    }
    Label {
        id: task

        anchors { fill: parent; leftMargin: 2 * box.x + box.width; rightMargin: Theme.gap }
        size: 0.045 * Stage.width
    }
}
