import QtQuick
import Sorvane.Toolkit

// One half of the pad: the name of a script, a faint cross to write around, and the place of its clip.
Item {
    id: root

    property alias script: name.text
    property alias strokeClip: clipView.panel

    Rectangle {
        anchors.centerIn: parent
        width: Theme.hairline
        height: 0.7 * Math.min(root.width, root.height)
        color: Theme.line
    }
    Rectangle {
        anchors.centerIn: parent
        width: 0.7 * Math.min(root.width, root.height)
        height: Theme.hairline
        color: Theme.line
    }
    Label {
        id: name

        y: Theme.gap / 2
        width: root.width
        height: 22 * Theme.dp
        size: Theme.captionSize
        color: Theme.inkSoft
        centered: true
    }
    PanelView {
        id: clipView

        anchors.fill: parent
        anchors.margins: 20 * Theme.dp
    }
}
