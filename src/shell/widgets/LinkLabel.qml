import QtQuick
import Sorvane.Toolkit

// An underlined caption that takes taps.
TapArea {
    id: root

    property alias text: caption.text
    property alias color: caption.color

    implicitWidth: caption.implicitWidth + Theme.margin
    implicitHeight: 44 * Theme.dp
    accessibleName: text

    Label {
        id: caption

        anchors.fill: parent
        size: Theme.smallSize
        color: Theme.skyDeep
        opacity: root.down ? 0.6 : 1
        font.underline: true
        centered: true
        Accessible.ignored: true
    }
}
