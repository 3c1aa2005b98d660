pragma ComponentBehavior: Bound

import QtQuick
import Sorvane.Exams
import Sorvane.Toolkit

// The options of a choice question, one beneath the other.
Column {
    id: root

    required property ChoiceQuestion question
    property int textSize: Math.round(22 * Theme.dp)

    objectName: "examOptionList"
    spacing: question.listGap

    Repeater {
        model: root.question.examOptionList

        ChooseItemRender {
            question: root.question
            textSize: root.textSize
        }
    }
}
