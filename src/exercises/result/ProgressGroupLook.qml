import QtQuick
import Sorvane.Exercises
import Sorvane.Toolkit

Item {
    id: root

    required property ProgressGroup panel

    ProgressBar {
        id: bar

        objectName: "progressRect"
        anchors.verticalCenter: parent.verticalCenter
        width: 0.8 * root.width
        value: root.panel.rate

        Behavior on value { NumberAnimation { duration: Theme.calm } }
    }
    Row {
        anchors { right: parent.right; verticalCenter: parent.verticalCenter }
        spacing: 4 * Theme.dp

        Counter { objectName: "rightLabel"; icon: "check"; color: Theme.leaf; count: root.panel.rightLabel }
        Counter { objectName: "wrongLabel"; icon: "x"; color: Theme.coral; count: root.panel.wrongLabel }
    }

    component Counter: Row {
        id: counter

        required property string icon
        required property color color
        required property int count

        Icon {
            anchors.verticalCenter: parent.verticalCenter
            name: counter.icon
            color: counter.color
            size: 16 * Theme.dp
        }
        Label {
            text: counter.count
            size: Theme.smallSize
            color: counter.color
            bold: true
        }
    }
}
