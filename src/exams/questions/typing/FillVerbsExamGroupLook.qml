pragma ComponentBehavior: Bound

import QtQuick
import Sorvane.Exams

QuestionPage {
    id: root

    required property FillVerbsExamGroup panel

    objectName: "fillVerbsExamGroup"
    heading: panel.examType
    pageWidth: width

    Column {
        objectName: "verbsGroup"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 0.01 * root.height
        spacing: 0.025 * root.height

        Repeater {
            model: root.panel.fields

            FillVerbsButtonLook {
                width: 0.8 * root.width
                height: 0.075 * root.height
            }
        }
    }
    TypingKeyboard {
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 0.02 * root.height
        width: root.width
        keyHeight: 0.06 * root.height
        question: root.panel
        verbs: root.panel
    }
}
