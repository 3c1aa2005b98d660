import QtQuick
import Sorvane.Exams
import Sorvane.Toolkit

QuestionPage {
    id: root

    required property ChooseExamGroup panel

    objectName: "chooseExamGroup"
    heading: panel.examType

    Rectangle {
        id: card

        anchors.horizontalCenter: parent.horizontalCenter
        width: options.width
        height: Math.min(200 * Theme.dp, parent.height - options.height - 112 * Theme.dp)
        radius: Theme.largeRadius
        color: Theme.skyPale

        Label {
            objectName: "examTitle"
            anchors.fill: parent
            anchors.margins: Theme.margin
            text: root.panel.examTitle
            size: Math.round(22 * Theme.dp)
            wrapMode: Text.Wrap
            centered: true
        }
    }
    OptionList {
        id: options

        anchors.horizontalCenter: parent.horizontalCenter
        y: card.height + 1.5 * Theme.margin
        spacing: 12 * Theme.dp
        question: root.panel
        textSize: Theme.bodySize
    }
}
