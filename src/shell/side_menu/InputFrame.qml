import QtQuick
import Sorvane.Toolkit

// The frame around a text input, with the placeholder that shows while the input is empty and at rest.
Rectangle {
    id: root

    property alias placeholder: hint.text
    property bool active
    property bool empty
    readonly property real padding: 14 * Theme.dp

    implicitHeight: 52 * Theme.dp
    radius: Theme.radius
    color: Theme.white
    border.width: 2 * Theme.hairline
    border.color: active ? Theme.sky : Theme.line

    Label {
        id: hint

        x: root.padding
        width: root.width - 2 * x
        height: root.implicitHeight
        visible: root.empty && !root.active
        color: Theme.inkSoft
        Accessible.ignored: true
    }
}
