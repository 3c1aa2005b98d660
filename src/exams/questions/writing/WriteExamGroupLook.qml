import QtQuick
import QtQuick.Layouts
import Sorvane.Exams
import Sorvane.Shell
import Sorvane.Toolkit

QuestionPage {
    id: root

    required property WriteExamGroup panel

    objectName: "writeExamGroup"
    heading: panel.examType

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: Theme.margin
        anchors.topMargin: 0
        spacing: 12 * Theme.dp

        Dialogue {
            Layout.fillWidth: true
            sub: root.panel.sub
            textSize: Math.round(32 * Theme.dp)
            onClicked: root.panel.playMp3()
        }
        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.preferredHeight: 130 * Theme.dp

            Label {
                anchors.fill: parent
                anchors.margins: Theme.margin
                visible: !root.panel.showsTip
                text: Config.language.text("examScreen.holdForModel")
                size: Theme.smallSize
                color: Theme.inkSoft
                centered: true
            }
            Item {
                objectName: "tipGroup"
                anchors.fill: parent
                visible: root.panel.showsTip

                Picture {
                    objectName: "tipImg"
                    anchors.fill: parent
                    path: root.panel.tipImg
                    asynchronous: true
                }
                Label {
                    objectName: "tipStr"
                    anchors.fill: parent
                    text: root.panel.tipStr
                    size: Math.round(54 * Theme.dp)
                    wrapMode: Text.NoWrap
                    japanese: true
                    centered: true
                }
            }
        }
        Rectangle {
            id: paper

            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.preferredHeight: 220 * Theme.dp
            Layout.maximumHeight: 290 * Theme.dp
            radius: Theme.radius
            color: Theme.paper
            border.color: Theme.line
            border.width: 2 * Theme.hairline

            Rectangle {
                anchors.horizontalCenter: parent.horizontalCenter
                width: paper.border.width
                height: paper.height
                color: Theme.line
            }
            WritingBox {
                width: paper.width / 2
                height: paper.height
                script: Config.language.text("examScreen.hiragana")
                strokeClip: root.panel.leftSwf
            }
            WritingBox {
                x: width
                width: paper.width / 2
                height: paper.height
                script: Config.language.text("examScreen.katakana")
                strokeClip: root.panel.rightSwf
            }
            HandWriteUiLook {
                anchors.fill: parent
                panel: root.panel.handWriteArea
            }
        }
        RowLayout {
            spacing: 12 * Theme.dp

            PressButton {
                objectName: "clearBtn"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                quiet: true
                icon: "eraser"
                text: Config.language.text("examScreen.clear")
                onClicked: root.panel.handWriteArea.clearAll()
            }
            PressButton {
                objectName: "hintBtn"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                quiet: true
                icon: "lightbulb"
                text: Config.language.text("exam.h")
                onPressed: root.panel.showHint()
                onClicked: root.panel.hideHint()
            }
        }
    }
}
