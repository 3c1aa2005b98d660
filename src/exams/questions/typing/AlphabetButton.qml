import QtQuick
import Sorvane.Exams
import Sorvane.Toolkit

// A key of a question's keyboard.
PressButton {
    id: root

    required property TypingQuestion question
    // How far beyond its sides the key takes touches.
    property real reach: 0

    objectName: "key"
    color: Theme.white
    edgeColor: Theme.muted
    textColor: Theme.ink
    textSize: Theme.titleSize
    radius: 7 * Theme.dp
    padding: Theme.hairline
    containmentMask: touchArea
    onClicked: root.question.playKeySound()

    Item {
        id: touchArea

        x: -root.reach
        width: root.width + 2 * root.reach
        height: root.height
    }
}
