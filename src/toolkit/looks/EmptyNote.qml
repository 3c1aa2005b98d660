import QtQuick
import Sorvane.Toolkit

// Says, in the middle of its parent, that there is nothing to show.
Column {
    property alias icon: glyph.name
    property alias text: note.text

    anchors.centerIn: parent
    width: 0.8 * parent.width
    spacing: Theme.margin

    Icon {
        id: glyph

        anchors.horizontalCenter: parent.horizontalCenter
        size: 56 * Theme.dp
        color: Theme.muted
    }
    Label {
        id: note

        width: parent.width
        color: Theme.inkSoft
        centered: true
    }
}
