import QtQuick
import Sorvane.Toolkit

// The strip at the foot of a page that holds a row of buttons.
Rectangle {
    default property alias buttons: menu.data

    implicitHeight: menu.height + 1.5 * Theme.gap
    color: Theme.white

    children: [
        Rectangle {
            width: parent.width
            height: Theme.hairline
            color: Theme.line
        },
        Row {
            id: menu
            y: Theme.gap
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 26 * Theme.dp
        }
    ]
}
