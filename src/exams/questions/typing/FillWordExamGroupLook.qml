import QtQuick
import Sorvane.Exams
import Sorvane.Toolkit

QuestionPage {
    id: root

    required property FillWordExamGroup panel

    objectName: "fillWordExamGroup"
    heading: panel.examType
    pageWidth: width

    Column {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 0.04 * root.height
        width: 0.8 * root.width
        spacing: 1.5 * Theme.margin

        Label {
            objectName: "title"
            width: parent.width
            height: 0.26 * root.height
            text: root.panel.title
            size: Theme.headlineSize
            wrapMode: Text.Wrap
            centered: true
        }
        FillWordButtonLook {
            width: parent.width
            height: Theme.barHeight
            panel: root.panel.fillBtn
        }
    }
    TypingKeyboard {
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 0.02 * root.height
        width: root.width
        keyHeight: 0.06 * root.height
        question: root.panel
    }
}
