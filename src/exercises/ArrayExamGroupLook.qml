import QtQuick
import Sorvane.Exercises
import Sorvane.Shell
import Sorvane.Toolkit

Item {
    id: root

    required property ArrayExamGroup panel

    CustomScrollerSkin {
        anchors { fill: parent; bottomMargin: result.height }
        contentHeight: column.height + Theme.margin
        interactive: contentHeight > height

        Column {
            id: column

            anchors.horizontalCenter: parent.horizontalCenter
            width: root.panel.arrayGroup.width
            topPadding: Theme.gap
            spacing: Math.max(Theme.gap, 0.05 * root.height - 14 * Theme.dp)

            Label {
                objectName: "examType"
                width: parent.width
                text: Config.language.text("sorvane.ListClass.newList.title")
                size: Theme.titleSize
                bold: true
            }
            TapArea {
                id: prompt

                objectName: "examTitle"
                width: parent.width
                height: Math.max(translation.implicitHeight + 2 * Theme.margin, mascot.height)
                accessibleName: translation.text
                onClicked: root.panel.playLine()

                Picture {
                    id: mascot

                    objectName: "mascot"
                    anchors.verticalCenter: parent.verticalCenter
                    width: Math.round(84 * Theme.dp)
                    height: width
                    path: "Asset/HomeAsset/dog.jpg"
                }
                Rectangle {
                    anchors { fill: parent; leftMargin: mascot.width }
                    radius: Theme.largeRadius
                    color: Theme.skyPale
                }
                Rectangle {
                    id: speaker

                    x: mascot.width + 12 * Theme.dp
                    anchors.verticalCenter: parent.verticalCenter
                    width: 40 * Theme.dp
                    height: width
                    radius: width / 2
                    color: prompt.down ? Theme.skyDeep : Theme.sky

                    Icon { anchors.centerIn: parent; name: "volume-2"; color: Theme.white }
                }
                Label {
                    id: translation

                    objectName: "translation"
                    // All of the bubble beside the speaker, which grows by a line where the prompt needs more.
                    anchors {
                        left: speaker.right; right: parent.right; top: parent.top; bottom: parent.bottom
                        margins: Theme.margin; leftMargin: 12 * Theme.dp; rightMargin: 12 * Theme.dp
                    }
                    text: root.panel.examTitle
                }
            }
            ArrayGroupLook { panel: root.panel.arrayGroup }
            AnswerArrayGroupLook { panel: root.panel.answerGroup }
        }
    }
    ExamStateGroupLook {
        id: result

        anchors.bottom: parent.bottom
        width: root.width
        panel: root.panel.resultGroup
    }
}
