import QtQuick
import Sorvane.Toolkit

// An icon on a disc, over its caption.
TapArea {
    id: root
    property alias icon: glyph.name
    property string caption
    property color color: Theme.skyDeep
    property color discColor: Theme.skyPale
    property real discSize: 56 * Theme.dp

    implicitWidth: 96 * Theme.dp
    implicitHeight: discSize + 26 * Theme.dp
    opacity: down ? 0.7 : 1
    accessibleName: caption

    Rectangle {
        id: disc
        anchors.horizontalCenter: parent.horizontalCenter
        width: root.discSize
        height: width
        radius: width / 2
        color: root.discColor

        Icon {
            id: glyph
            anchors.centerIn: parent
            size: 0.46 * root.discSize
            color: root.color
        }
    }
    Label {
        anchors { top: disc.bottom; bottom: parent.bottom }
        width: root.width
        text: root.caption
        size: Theme.captionSize
        color: Theme.inkSoft
        centered: true
        Accessible.ignored: true
    }
}
