pragma ComponentBehavior: Bound

import QtQuick
import Sorvane.Exams
import Sorvane.Shell
import Sorvane.Toolkit

// The keyboard of a typing question. A verb's has two more keys, and passes itself as `verbs`.
Rectangle {
    id: root

    required property TypingQuestion question
    required property real keyHeight
    property FillVerbsExamGroup verbs: null

    // Wide enough that a letter key, with the half gaps on either side, takes touches over 44 px of a phone's 414.
    readonly property real keyGap: 0.017 * width
    readonly property color functionKeyColor: "#D2D3D8"

    objectName: "typeGroup"
    height: rows.height + 2 * rows.spacing
    visible: question.showsKeyboard
    color: Theme.paper

    Column {
        id: rows

        anchors.verticalCenter: parent.verticalCenter
        width: root.width
        spacing: Theme.gap

        LetterRow { letters: root.question.one }
        LetterRow { letters: root.question.two }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: root.keyGap

            FunctionKey {
                id: hintKey

                objectName: "hintKey"
                visible: root.verbs !== null && root.verbs.offersHint
                text: Config.language.text("exam.h")
                onDownChanged: root.verbs.showTypeTips(hintKey.down)
            }
            FunctionKey {
                objectName: "spaceKey"
                width: 0.288 * root.width
                accessibleName: Config.language.text("examScreen.space")
                onClicked: root.question.typeIn(" ")
            }
            FunctionKey {
                objectName: "nextKey"
                visible: root.verbs !== null
                text: "←┘"
                accessibleName: Config.language.text("examScreen.nextField")
                onClicked: root.verbs.nextSelectTypeBtn()
            }
            FunctionKey {
                objectName: "deleteKey"
                text: "del"
                onClicked: root.question.deleteLast()
            }
        }
    }

    component LetterRow: Row {
        id: row

        required property var letters

        x: (root.width - width) / 2
        spacing: root.keyGap

        Repeater {
            model: row.letters

            AlphabetButton {
                id: key

                required property string modelData

                width: Math.min(0.09 * root.width, root.width / row.letters.length - root.keyGap)
                height: root.keyHeight
                reach: root.keyGap / 2
                question: root.question
                text: modelData
                onClicked: root.question.typeIn(key.text)
            }
        }
    }
    component FunctionKey: AlphabetButton {
        width: 0.15 * root.width
        height: root.keyHeight
        reach: root.keyGap / 2
        question: root.question
        color: root.functionKeyColor
        textSize: Theme.smallSize
    }
}
