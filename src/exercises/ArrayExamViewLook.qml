pragma ComponentBehavior: Bound

import QtQuick
import Sorvane.Exercises
import Sorvane.Shell
import Sorvane.Toolkit

Scrim {
    id: root

    required property ArrayExamView panel

    color: Theme.white

    PanelView {
        id: progress

        anchors.horizontalCenter: parent.horizontalCenter
        y: 1.5 * Theme.gap
        width: 0.9 * root.width
        height: root.panel.examY - root.panel.topY
        panel: root.panel.progress
    }
    Repeater {
        model: root.panel.groups

        PanelView {
            required panel
            required property int index

            x: (index - root.panel.slid) * root.width
            y: progress.y + progress.height
            width: root.width
            height: root.height - y
        }
    }
    EmptyNote {
        objectName: "noExercises"
        visible: root.panel.groups.count === 0
        icon: "list"
        text: Config.language.text("exercise.none")
    }
}
