pragma ComponentBehavior: Bound

import QtQuick
import Sorvane.Exams
import Sorvane.Shell
import Sorvane.Toolkit

Scrim {
    id: root

    required property ExamGroup panel

    objectName: "examGroup"
    color: Theme.white
    clip: true

    CloseButton {
        id: close

        x: Theme.gap / 2
        y: Theme.gap
        onClicked: root.panel.closeExam()
    }
    AnswerProgressLook {
        anchors.left: close.right
        anchors.verticalCenter: close.verticalCenter
        width: Math.min(0.85 * root.width, root.width - x - Theme.margin)
        height: close.height
        visible: !root.panel.hasNoQuestions
        panel: root.panel.progress
    }
    QuestionSlotsLook {
        id: questions

        y: close.y + close.height
        width: root.width
        height: 0.907 * root.height - y
        panel: root.panel.questions
    }
    Lazy {
        anchors.fill: questions
        active: root.panel.hasNoQuestions

        Item {
            EmptyNote {
                objectName: "noQuestions"
                icon: "circle-question-mark"
                text: Config.language.text("examScreen.noQuestions")
            }
        }
    }
    Scrim {
        objectName: "noClickRect"
        anchors.fill: questions
        visible: root.panel.noClickRect
        color: "transparent"
    }
    ExamStateGroupLook {
        anchors.top: questions.bottom
        anchors.bottom: parent.bottom
        width: root.width
        panel: root.panel.resultGroup
    }
    Scrim {
        anchors.fill: parent
        visible: root.panel.questions.isSliding
        color: "transparent"
    }
    Scrim {
        anchors.fill: parent
        visible: root.panel.leaveGroup.visible
        opacity: root.panel.isLeaving ? 1 : 0

        Behavior on opacity {
            NumberAnimation { duration: Theme.calm }
        }
    }
    PanelView {
        y: root.panel.leaveGroup.y * root.height
        width: root.width
        height: 0.46 * root.height
        panel: root.panel.leaveGroup
    }
    PanelView {
        anchors.fill: parent
        panel: root.panel.breakTip
    }
}
