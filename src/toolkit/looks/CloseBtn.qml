import QtQuick
import Sorvane.Toolkit

// The close glyph: two crossing lines. The area around it takes the tap.
Item {
    id: root

    property color color: Theme.inkSoft

    implicitWidth: 22 * Theme.dp
    implicitHeight: implicitWidth

    Stroke { color: root.color; rotation: 45 }
    Stroke { color: root.color; rotation: -45 }

    component Stroke: Rectangle {
        anchors.centerIn: parent
        width: parent.width
        height: 2.5 * Theme.dp
        radius: height / 2
        antialiasing: true
    }
}
