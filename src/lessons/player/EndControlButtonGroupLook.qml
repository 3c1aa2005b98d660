import QtQuick
import Sorvane.Lessons
import Sorvane.Shell
import Sorvane.Toolkit

Row {
    id: root
    required property EndControlButtonGroup panel

    RoundAction {
        objectName: "previous"
        visible: root.panel.hasPrevious
        icon: "skip-back"
        caption: Config.language.text("lesson.end.previous")
        onClicked: root.panel.tap(objectName)
    }
    RoundAction {
        objectName: "replay"
        icon: "rotate-ccw"
        caption: Config.language.text("lesson.end.replay")
        onClicked: root.panel.tap(objectName)
    }
    RoundAction {
        objectName: "next"
        visible: root.panel.hasNext
        icon: "skip-forward"
        color: Theme.white
        discColor: Theme.leaf
        caption: Config.language.text("lesson.end.next")
        onClicked: root.panel.tap(objectName)
    }
}
