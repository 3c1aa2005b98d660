import QtQuick
import Sorvane.Exercises
import Sorvane.Shell
import Sorvane.Toolkit

Rectangle {
    id: root

    required property ExamStateGroup panel

    implicitHeight: column.height + 2 * column.y
    color: panel.isRight ? "#DAFDB9" : panel.isWrong ? "#FBDDDD" : "transparent"

    Column {
        id: column

        anchors.horizontalCenter: parent.horizontalCenter
        y: Theme.margin
        width: 0.93 * Config.screenWidth
        spacing: Theme.gap

        Row {
            objectName: "verdict"
            visible: root.panel.isRight || root.panel.isWrong
            spacing: Theme.gap

            Icon {
                anchors.verticalCenter: parent.verticalCenter
                name: root.panel.isRight ? "circle-check" : "circle-x"
                color: verdict.color
            }
            Label {
                id: verdict

                text: root.panel.isRight ? Config.language.text("exercise.right") : Config.language.text("exercise.wrong")
                size: Math.max(root.panel.titleSize, Theme.bodySize)
                color: Qt.darker(root.panel.sureBtn.edgeColor, 1.15)
                bold: true
            }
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
        PressButton {
            objectName: "sureBtn"
            width: parent.width
            height: Theme.barHeight
            enabled: root.panel.sureBtn.enabled
            greyed: false
            text: root.panel.sureBtn.buttonText
            textSize: Theme.titleSize
            color: root.panel.sureBtn.faceColor
            edgeColor: root.panel.sureBtn.edgeColor
            textColor: root.panel.sureBtn.textColor
            onClicked: root.panel.sureBtn.tap()
        }
    }
}
