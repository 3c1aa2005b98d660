pragma ComponentBehavior: Bound

import QtQuick
import Sorvane.Exams
import Sorvane.Shell
import Sorvane.Toolkit

QuestionPage {
    id: root

    required property DialogueSoundGroup panel

    objectName: "dialogueSoundGroup"
    heading: panel.examType
    // The dialogue has larger headings of its own.
    isHeadingQuiet: true
    pageWidth: width

    CustomScrollerSkin {
        objectName: "soundScroller"
        width: root.width
        height: recordBtn.y - Theme.margin
        contentHeight: column.height
        contentY: Math.max(0, column.height - height)

        Behavior on contentY {
            NumberAnimation { duration: Theme.calm; easing.type: Easing.OutCubic }
        }
        Column {
            id: column

            spacing: 0.01 * root.height

            Repeater {
                model: root.panel.soundGroup

                RecordDialogueLook {
                    width: root.width
                    viewHeight: root.height
                }
            }
        }
    }
    RecordGroupLook {
        id: recordBtn

        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: tipLabel.top
        panel: root.panel.recordBtn
    }
    LinkLabel {
        id: tipLabel

        objectName: "tipLabel"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Theme.gap / 2
        width: 0.9 * root.width
        text: recordBtn.isSilent ? Config.language.text("examScreen.recordAgain")
                                 : Config.language.text("examScreen.readSilently")
        color: Theme.inkSoft
        onClicked: root.panel.recordBtn.switchSilentReading()
    }
}
