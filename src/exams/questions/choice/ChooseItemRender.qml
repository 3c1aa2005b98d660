import Sorvane.Exams

// One option of a choice question.
CustomButton {
    id: root

    required property ChoiceQuestion question
    required property int index
    required property string modelData

    objectName: "option"
    text: modelData
    japanese: question.japaneseOptions[index]
    hasSelect: question.picked === index
    enabled: question.takesPicks
    onClicked: root.question.pick(root.index)
}
