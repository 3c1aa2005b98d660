import QtQuick
import Sorvane.Exercises
import Sorvane.Shell
import Sorvane.Toolkit

Item {
    id: root

    required property ExamStateGroup panel

    implicitHeight: column.height + 2 * column.y

    ResultBand { anchors.fill: parent; bar: root.panel }
    Column {
        id: column

        anchors.horizontalCenter: parent.horizontalCenter
        y: Theme.margin
        width: 0.93 * Config.screenWidth
        spacing: Theme.gap

        VerdictLine {
            id: verdict

            width: parent.width
            bar: root.panel
            text: root.panel.isRight ? Config.language.text("exercise.right") : Config.language.text("exercise.wrong")
            size: Math.max(root.panel.titleSize, Theme.bodySize)
        }
        TapArea {
            objectName: "explain"
            width: parent.width
            height: Math.max(line.height, 44 * Theme.dp)
            visible: root.panel.isWrong
            accessibleName: line.text
            onClicked: root.panel.playLine()

            Icon {
                id: speaker

                anchors.verticalCenter: parent.verticalCenter
                name: "volume-2"
                color: verdict.color
            }
            Label {
                id: line

                anchors { left: speaker.right; right: parent.right; leftMargin: Theme.gap; verticalCenter: parent.verticalCenter }
                text: root.panel.explain
                japanese: true
            }
        }
        ActionButtonLook {
            width: parent.width
            height: Theme.barHeight
            panel: root.panel.sureBtn
        }
    }
}
