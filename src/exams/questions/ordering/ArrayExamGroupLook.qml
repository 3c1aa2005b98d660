import QtQuick
import Sorvane.Exams
import Sorvane.Toolkit

QuestionPage {
    id: root

    required property ArrayExamGroup panel

    objectName: "arrayExamGroup"
    heading: panel.examType
    pageWidth: width

    CustomScrollerSkin {
        anchors.fill: parent
        contentHeight: column.height + Theme.margin
        interactive: contentHeight > height

        Column {
            id: column

            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 0.045 * root.height

            Dialogue {
                width: root.panel.arrayGroup.width
                height: 110 * Theme.dp
                sub: root.panel.sub
                hasSound: root.panel.hasSound
                japanese: root.panel.asksForMeanings
                onClicked: root.panel.playPrompt()
            }
            AnswerArrayGroupLook {
                panel: root.panel.answerGroup
                japanese: !root.panel.asksForMeanings
            }
            ArrayGroupLook {
                panel: root.panel.arrayGroup
                japanese: !root.panel.asksForMeanings
            }
        }
    }
}
