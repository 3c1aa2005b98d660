import QtQuick
import Sorvane.Toolkit

// The mascot with a speech bubble that holds a question's prompt.
TapArea {
    id: root

    property string sub
    property bool hasSound: true
    property bool japanese: false
    property int textSize: Theme.titleSize
    // Which side of the mascot the bubble is on.
    property bool isRight: true

    objectName: "dialogue"
    implicitHeight: 84 * Theme.dp
    accessibleName: sub

    Picture {
        id: mascot

        x: root.isRight ? 0 : root.width - width
        anchors.verticalCenter: parent.verticalCenter
        width: 84 * Theme.dp
        height: width
        path: "Asset/Exam/speaker.png"
    }
    Rectangle {
        id: bubble

        readonly property real room: mascot.width + tail.size + Theme.gap / 2

        x: root.isRight ? room : root.width - room - width
        anchors.verticalCenter: parent.verticalCenter
        width: Math.min(subTxt.x + ruler.advanceWidth + 1.25 * Theme.margin, root.width - room)
        height: Math.min(Math.max(subTxt.contentHeight + Theme.margin, 56 * Theme.dp), root.height)
        radius: Theme.radius
        color: root.down && root.hasSound ? Theme.skyPale : Theme.white
        border.color: Theme.line
        border.width: 2 * Theme.hairline

        BubbleTail { id: tail; bubble: bubble; pointsLeft: root.isRight }
        Picture {
            id: sound

            objectName: "sound"
            x: 12 * Theme.dp
            anchors.verticalCenter: parent.verticalCenter
            width: 28 * Theme.dp
            height: width
            visible: root.hasSound
            path: "Asset/Exam/sound.png"
        }
        Label {
            id: subTxt

            objectName: "subTxt"
            x: root.hasSound ? sound.x + sound.width + Theme.gap : Theme.margin
            anchors.verticalCenter: parent.verticalCenter
            width: bubble.width - x - Theme.margin
            height: root.height - Theme.gap
            text: root.sub
            size: root.textSize
            wrapMode: Text.Wrap
            japanese: root.japanese
            Accessible.ignored: true
        }
        TextMetrics {
            id: ruler

            font: subTxt.font
            text: root.sub
        }
    }
}
