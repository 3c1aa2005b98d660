import QtQuick
import Sorvane.Toolkit

// A row of the side menu: an icon, a caption and, at its right end, whatever it is given.
TapArea {
    id: root

    default property alias control: end.data
    property alias icon: glyph.name
    property alias text: caption.text
    // The caption's size, as a share of the screen's height; a long caption shrinks from there.
    property real textShare: 0.024

    width: parent.width
    height: 58 * Theme.dp
    accessibleName: text

    children: [
        Icon {
            id: glyph

            x: 20 * Theme.dp
            anchors.verticalCenter: parent.verticalCenter
            color: Theme.skyDeep
        },
        Label {
            id: caption

            anchors { left: glyph.right; right: end.left; leftMargin: 14 * Theme.dp; rightMargin: Theme.gap }
            height: root.height
            size: Math.round(root.textShare * Stage.height)
            Accessible.ignored: true
        },
        Row {
            id: end

            anchors { right: parent.right; rightMargin: Theme.margin; verticalCenter: parent.verticalCenter }
        }
    ]
}
