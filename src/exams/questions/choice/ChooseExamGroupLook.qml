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
        // Leaves the options clear of a verdict with a line of correction.
        height: Math.min(200 * Theme.dp, parent.height - options.height - 124 * Theme.dp)
        radius: Theme.largeRadius
        color: Theme.skyPale

        Label {
            objectName: "examTitle"
            anchors.fill: parent
            anchors.margins: Theme.margin
            text: root.panel.examTitle
            size: Math.round(22 * Theme.dp)
            wrapMode: Text.Wrap
            japanese: root.panel.isTitleJapanese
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
