import QtQuick
import Sorvane.Exams
import Sorvane.Shell
import Sorvane.Toolkit

QuestionPage {
    id: root

    required property ChooseWordGroup panel

    objectName: "chooseWordGroup"
    heading: panel.examType

    Item {
        id: stage

        width: parent.width
        height: options.y - Theme.margin

        Column {
            anchors.centerIn: parent
            spacing: Theme.gap

            Label {
                objectName: "examTitle"
                width: stage.width - 2 * Theme.margin
                height: Math.min(1.5 * size, stage.height - soundBtn.height - 2 * Theme.gap)
                text: root.panel.examTitle
                size: root.panel.titleSize
                minimumPixelSize: Theme.bodySize
                japanese: true
                centered: true
            }
            PressButton {
                id: soundBtn

                objectName: "soundBtn"
                anchors.horizontalCenter: parent.horizontalCenter
                width: 84 * Theme.dp
                height: 66 * Theme.dp
                visible: root.panel.hasSound
                depth: 8 * Theme.dp
                radius: Theme.largeRadius
                icon: "volume-2"
                textSize: Theme.headlineSize
                accessibleName: Config.language.text("examScreen.listen")
                onClicked: root.panel.playMp3()
            }
        }
    }
    OptionList {
        id: options

        anchors.horizontalCenter: parent.horizontalCenter
        // Clear of the verdict on a right answer and of a line of correction; a tall screen has room for a tip as well.
        y: parent.height - height - Math.max(90 * Theme.dp, (parent.height - 470 * Theme.dp) / 2)
        question: root.panel
    }
}
