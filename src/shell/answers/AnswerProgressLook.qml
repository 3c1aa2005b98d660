import QtQuick
import Sorvane.Shell
import Sorvane.Toolkit

Item {
    id: root

    required property AnswerProgress panel

    readonly property bool hasCounters: panel.state === AnswerProgress.Exam

    objectName: "progress"

    ProgressBar {
        id: track

        objectName: "progressRect"
        anchors.verticalCenter: parent.verticalCenter
        width: (root.hasCounters ? 0.8 : 1) * root.width
        height: 14 * Theme.dp
        value: root.panel.progress

        Behavior on value {
            NumberAnimation { duration: Theme.calm; easing.type: Easing.OutCubic }
        }
    }
    Column {
        anchors.left: track.right
        anchors.leftMargin: Theme.margin
        anchors.verticalCenter: parent.verticalCenter
        visible: root.hasCounters

        Counter {
            objectName: "rightLabel"
            icon: "circle-check"
            color: Theme.leaf
            count: root.panel.rightLabel
            meaning: Config.language.text("examScreen.rightAnswers")
        }
        Counter {
            objectName: "wrongLabel"
            icon: "circle-x"
            color: Theme.coral
            count: root.panel.wrongLabel
            meaning: Config.language.text("examScreen.wrongAnswers")
        }
    }

    component Counter: Row {
        id: counter

        property alias icon: mark.name
        property alias color: mark.color
        property string count
        property string meaning

        spacing: Theme.gap / 2

        Icon {
            id: mark

            anchors.verticalCenter: parent.verticalCenter
            size: 17 * Theme.dp
        }
        Label {
            text: counter.count
            size: Theme.smallSize
            fontSizeMode: Text.FixedSize
            bold: true
            Accessible.description: counter.meaning
        }
    }
}
