import QtQuick
import Sorvane.Exams
import Sorvane.Shell
import Sorvane.Toolkit

Item {
    id: root

    required property LeaveTipGroup panel

    objectName: "leaveGroup"

    // Its lower corners lie below the screen.
    Scrim {
        width: root.width
        height: root.height + radius
        radius: Theme.largeRadius
        color: Theme.white
    }
    TipContent {
        anchors.centerIn: parent
        width: 0.9 * root.width
        height: root.height - 1.5 * Theme.margin
        picture: "Asset/ExamState/leave.png"
        question: Config.language.text("breakTip.f")
        remark: Config.language.text("breakTip.g")
        goOnText: Config.language.text("breakTip.h")
        leaveText: Config.language.text("breakTip.i")
        onGoOnTapped: root.panel.stay()
        onLeaveTapped: root.panel.leave()
    }
}
