import QtQuick
import Sorvane.Exams
import Sorvane.Shell
import Sorvane.Toolkit

Item {
    id: root

    required property RecordDialogue panel
    required property int index
    // The height of the question, of which the measures here are shares.
    required property real viewHeight

    readonly property bool isAnswer: panel.isAnswer
    readonly property bool isTextOnly: panel.state === RecordDialogue.LabelShow
    readonly property bool isSilent: panel.state === RecordDialogue.NoRecord
    readonly property int fontSize: Math.round(0.03 * viewHeight)
    readonly property real avatarRoom: 0.05 * width + avatar.width + tail.size + Theme.gap / 2

    height: row.y + row.height

    Label {
        id: heading

        objectName: "heading"
        x: 0.05 * root.width
        y: root.index > 0 ? 0.035 * root.viewHeight : 0
        width: 0.9 * root.width
        height: (text.includes("\n") ? 0.13 : 0.08) * root.viewHeight
        visible: text !== ""
        text: root.panel.heading
        size: Math.round(0.04 * root.viewHeight)
        wrapMode: Text.NoWrap
        color: "black"
    }
    Item {
        id: row

        x: root.panel.x * root.width
        y: heading.visible ? heading.y + heading.height : 0
        width: root.width
        height: body.height

        Picture {
            id: avatar

            x: root.isAnswer ? 0.95 * root.width - width : 0.05 * root.width
            anchors.verticalCenter: parent.verticalCenter
            width: 46 * Theme.dp
            height: width
            visible: !root.isTextOnly
            path: root.isAnswer ? "Asset/Exam/tu.jpg" : "Asset/Exam/speaker.png"
        }
        Rectangle {
            id: body

            x: root.isAnswer ? root.width - root.avatarRoom - width : root.avatarRoom
            width: texts.x + texts.width + 14 * Theme.dp
            height: Math.max(texts.height + 20 * Theme.dp, Theme.touch)
            radius: Theme.radius
            color: root.isSilent ? Theme.coralPale : root.isAnswer ? Theme.skyPale : Theme.white
            border.color: root.isSilent ? "#FF0000" : "#E5E5E5"
            border.width: 2 * Theme.hairline

            BubbleTail {
                id: tail

                bubble: body
                visible: !root.isTextOnly
                size: 0.7 * root.fontSize
                pointsLeft: !root.isAnswer
                isSymmetric: true
            }
            TapArea {
                objectName: root.isAnswer ? "answerBubble" : "modelBubble"
                anchors.fill: parent
                accessibleName: root.isAnswer ? Config.language.text("examScreen.listen") : root.panel.eSub
                onClicked: root.panel.play()

                Picture {
                    objectName: "sound"
                    x: root.isAnswer ? (body.width - width) / 2 : 12 * Theme.dp
                    anchors.verticalCenter: parent.verticalCenter
                    width: 26 * Theme.dp
                    height: width
                    visible: !root.isTextOnly
                    path: root.isSilent ? "Asset/Exam/noRecordSound.png" : "Asset/Exam/sound.png"
                }
                // An answer holds the line unseen, and so is as large as its model.
                Column {
                    id: texts

                    x: (root.isTextOnly ? 14 : 46) * Theme.dp
                    anchors.verticalCenter: parent.verticalCenter
                    opacity: root.isAnswer ? 0 : 1

                    Line { text: root.panel.eSub; size: root.fontSize; japanese: true }
                    Line { text: root.panel.cSub; size: Math.round(0.8 * root.fontSize); color: Theme.inkSoft }
                }
            }
        }
    }

    component Line: Label {
        width: Math.min(Math.ceil(implicitWidth), 0.56 * Config.screenWidth)
        visible: text !== ""
        fontSizeMode: Text.FixedSize
        wrapMode: Text.Wrap
    }
}
