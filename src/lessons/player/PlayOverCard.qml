import QtQuick
import QtQuick.Layouts
import Sorvane.Lessons
import Sorvane.Shell
import Sorvane.Toolkit

// The end panel.
DialogCard {
    id: root
    required property LearnClassView panel

    objectName: "playOverGroup"
    picture: "Asset/ExamState/testFinish.jpg"
    title: Config.language.text("lesson.end.title")
    corner: CloseButton { onClicked: root.panel.closePlayOver() }

    EndControlButtonGroupLook {
        Layout.alignment: Qt.AlignHCenter
        Layout.topMargin: Theme.gap
        panel: root.panel.endGroup
    }
}
