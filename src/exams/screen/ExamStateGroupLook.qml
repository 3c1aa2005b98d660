import QtQuick
import Sorvane.Exams
import Sorvane.Shell as Shell
import Sorvane.Toolkit

// As high as the strip under the questions. A verdict grows upwards from it, over the question.
Item {
    id: root

    required property ExamStateGroup panel

    readonly property bool isRight: panel.state === ExamStateGroup.Right
    readonly property bool isWrong: panel.state === ExamStateGroup.Wrong
    readonly property color verdictColor: isWrong ? "#C7302B" : "#43860F"

    objectName: "resultGroup"

    Scrim {
        id: band

        objectName: "band"
        anchors.bottom: parent.bottom
        width: root.width
        height: root.height + verdict.height + 2 * verdict.y
        visible: root.isRight || root.isWrong
        color: root.isWrong ? "#FBDDDD" : "#DAFDB9"

        Column {
            id: verdict

            x: sureBtn.x
            y: 12 * Theme.dp
            width: sureBtn.width
            spacing: Theme.gap / 2

            Row {
                spacing: Theme.gap

                Icon {
                    id: mark

                    anchors.verticalCenter: parent.verticalCenter
                    name: root.isWrong ? "circle-x" : "circle-check"
                    color: root.verdictColor
                    size: 26 * Theme.dp
                }
                Label {
                    objectName: "verdict"
                    width: verdict.width - mark.width - Theme.gap
                    height: 32 * Theme.dp
                    text: root.isWrong ? Shell.Config.language.text("exam.a")
                                       : Shell.Config.language.text("examScreen.right")
                    size: Theme.titleSize
                    color: root.verdictColor
                    bold: true
                }
            }
            Label {
                objectName: "explain"
                width: verdict.width
                visible: root.isWrong && text !== ""
                text: root.panel.explain
                size: Math.max(Math.round(root.panel.titleSize), Theme.smallSize)
                fontSizeMode: Text.FixedSize
                wrapMode: Text.Wrap
            }
            Picture {
                objectName: "explainImg"
                anchors.horizontalCenter: parent.horizontalCenter
                width: 216 * Theme.dp
                height: 189 * Theme.dp
                visible: root.isWrong && path !== ""
                path: root.panel.explainImg

                RoundedCorners { ground: band.color }
            }
        }
    }
    SureButtonLook {
        id: sureBtn

        anchors.horizontalCenter: parent.horizontalCenter
        width: Shell.Config.nScreenWidth - 2 * Theme.margin
        height: Math.min(58 * Theme.dp, 0.8 * root.height)
        panel: root.panel.sureBtn
    }
}
