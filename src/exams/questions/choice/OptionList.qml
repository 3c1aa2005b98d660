pragma ComponentBehavior: Bound

import QtQuick
import Sorvane.Exams

// The options of a choice question, one beneath the other.
Column {
    id: root

    required property ChoiceQuestion question

    objectName: "examOptionList"
    spacing: question.listGap

    Repeater {
        model: root.question.examOptionList

        ChooseItemRender { question: root.question }
    }
}
