import QtQuick
import Sorvane.Toolkit

// The app's button: a raised face that sinks while it is pressed. Children go on the face.
TapArea {
    id: root

    default property alias content: face.data
    property string text
    property string icon
    // A quiet button is white with a line around it.
    property bool quiet: false
    property color color: quiet ? Theme.white : Theme.sky
    property color edgeColor: quiet ? Theme.line : Qt.darker(color, 1.2)
    property color textColor: quiet ? Theme.ink : Theme.white
    property int textSize: Theme.bodySize
    property bool japanese: false
    property real radius: Theme.radius
    property real padding: Theme.gap
    property real depth: 3 * Theme.dp
    property bool greyed: !enabled

    implicitWidth: caption.implicitWidth + glyph.room + 2 * Theme.margin
    implicitHeight: Theme.touch + depth
    accessibleName: text

    children: [
        Rectangle {
            y: root.depth
            width: root.width
            height: face.height
            radius: root.radius
            color: root.greyed ? Theme.muted : root.edgeColor
        },
        Rectangle {
            id: face

            y: root.down ? root.depth : 0
            width: root.width
            height: root.height - root.depth
            radius: root.radius
            color: root.greyed ? Theme.line : root.color
            border.width: root.quiet ? 2 * Theme.hairline : 0
            border.color: root.greyed ? Theme.line : root.edgeColor

            Icon {
                id: glyph

                readonly property real room: name ? width + (root.text ? Theme.gap : 0) : 0

                x: (parent.width - room - caption.contentWidth) / 2
                anchors.verticalCenter: parent.verticalCenter
                name: root.icon
                color: caption.color
                size: 1.3 * root.textSize
            }
            Label {
                id: caption

                anchors.fill: parent
                anchors.leftMargin: root.padding + glyph.room
                anchors.rightMargin: root.padding
                text: root.text
                size: root.textSize
                japanese: root.japanese
                color: root.greyed ? Theme.inkSoft : root.textColor
                bold: true
                centered: true
                Accessible.ignored: true
            }
        }
    ]
}
