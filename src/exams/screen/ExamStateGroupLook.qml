import QtQuick
import Sorvane.Exams
import Sorvane.Shell
import Sorvane.Toolkit

// As high as the strip under the questions. A verdict grows upwards from it, over the question.
Item {
    id: root

    required property ExamStateGroup panel

    objectName: "resultGroup"

    ResultBand {
        id: band

        anchors.bottom: parent.bottom
        width: root.width
        height: root.height + verdict.height + 2 * verdict.y
        bar: root.panel

        Column {
            id: verdict

            x: sureBtn.x
            y: 12 * Theme.dp
            width: sureBtn.width
            spacing: Theme.gap / 2

            VerdictLine {
                width: verdict.width
                bar: root.panel
                text: root.panel.isWrong ? Config.language.text("exam.a") : Config.language.text("examScreen.right")
            }
            Label {
                objectName: "explain"
                width: verdict.width
                visible: root.panel.isWrong && text !== ""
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
                visible: root.panel.isWrong && path !== ""
                path: root.panel.explainImg

                RoundedCorners { ground: band.color }
            }
        }
    }
    ActionButtonLook {
        id: sureBtn

        anchors.horizontalCenter: parent.horizontalCenter
        width: Config.nScreenWidth - 2 * Theme.margin
        height: Math.min(58 * Theme.dp, 0.8 * root.height)
        panel: root.panel.sureBtn
    }
}
