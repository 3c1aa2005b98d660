pragma ComponentBehavior: Bound

import QtQuick
import Sorvane.KanaStudy
import Sorvane.Shell
import Sorvane.Toolkit

Column {
    id: root

    required property MemberKana panel

    objectName: "memberKana"
    spacing: 12 * Theme.dp

    DetailBlock {
        Row {
            id: scripts

            width: parent.width
            spacing: 12 * Theme.dp

            KanaFace {
                id: leftGroup

                objectName: "leftGroup"
                width: (scripts.width - scripts.spacing) / 2
                kana: root.panel.lSub
                caption: Config.language.text("kana.b")
                strokeClip: root.panel.leftSwf
                hasStrokes: root.panel.swfStr !== ""
                tappedLast: !root.panel.katakanaTapped
                onClicked: root.panel.tapHiragana()
            }
            KanaFace {
                objectName: "rightGroup"
                width: leftGroup.width
                kana: root.panel.rSub
                caption: Config.language.text("kana.c")
                strokeClip: root.panel.rightSwf
                hasStrokes: leftGroup.hasStrokes
                tappedLast: root.panel.katakanaTapped
                onClicked: root.panel.tapKatakana()
            }
        }
        Item {
            width: parent.width
            // The room under the captions serves as the card's margin.
            height: control.height - Theme.margin

            RecordControlLook {
                id: control

                width: parent.width
                height: panel.height
                panel: root.panel.controlPhonetic
            }
        }
    }
    DetailBlock {
        objectName: "member"
        visible: memberStr.text !== "" || memberImg.path !== ""
        heading: Config.language.text("kana.a")
        icon: "lightbulb"
        iconColor: Theme.sun

        Label {
            id: memberStr

            objectName: "memberStr"
            width: parent.width
            visible: text !== ""
            text: root.panel.memberStr
            fontSizeMode: Text.FixedSize
            lineHeight: 1.1
        }
        Picture {
            id: memberImg

            objectName: "memberImg"
            width: parent.width
            height: 230 * Theme.dp
            visible: path !== ""
            path: root.panel.memberImg
            asynchronous: true
        }
    }
    DetailBlock {
        objectName: "writeGroup"
        visible: writeImg.path !== ""
        heading: Config.language.text("kana.d")
        icon: "pen-line"
        iconColor: Theme.coral

        Picture {
            id: writeImg

            objectName: "writeImg"
            width: parent.width
            height: width / 2
            path: root.panel.writeImg
            asynchronous: true
        }
    }
    DetailBlock {
        objectName: "wordGroup"
        visible: jpWord.count > 0
        heading: Config.language.text("kana.e")
        icon: "book-open"

        Repeater {
            id: jpWord

            model: root.panel.jpWord

            PhoneticWordRender {
                width: root.width - 2 * Theme.margin
                onClicked: root.panel.openWord(index)
                onSoundTapped: root.panel.playWord(index)
            }
        }
    }
}
