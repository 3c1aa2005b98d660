import QtQuick
import Sorvane.Toolkit

// A raised tile with one face of a kana.
Rectangle {
    id: root

    property string text
    property alias textColor: label.color
    property alias highlight: selectRect.opacity

    radius: Math.min(Theme.radius, width / 5)
    color: Qt.darker(Theme.line, 1.05)

    Rectangle {
        id: face

        width: root.width
        height: root.height - 3 * Theme.dp
        radius: root.radius
        color: Theme.white
    }
    Rectangle {
        id: selectRect

        objectName: "selectRect"
        anchors.fill: parent
        radius: root.radius
        color: Theme.sunPale
        border.width: 3 * Theme.dp
        border.color: Theme.sun
    }
    Label {
        id: label

        objectName: "labelTxt"
        // Laid out once the tile has its size, not first in an empty box.
        text: width > 0 && height > 0 ? root.text : ""
        anchors.fill: face
        anchors.margins: 4 * Theme.dp
        size: Math.max(1, Math.round(Math.min(0.4 * root.width, 0.52 * root.height)))
        wrapMode: Text.NoWrap
        japanese: true
        centered: true
        Accessible.ignored: true
    }
}
