import Sorvane.Exams
import Sorvane.Toolkit

// A key of a question's keyboard.
PressButton {
    id: root

    required property TypingQuestion question

    objectName: "key"
    color: Theme.white
    edgeColor: Theme.muted
    textColor: Theme.ink
    textSize: Theme.titleSize
    radius: 7 * Theme.dp
    padding: Theme.hairline
    onClicked: root.question.playKeySound()
}
