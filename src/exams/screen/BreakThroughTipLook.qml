import Sorvane.Exams
import Sorvane.Shell
import Sorvane.Toolkit

Scrim {
    id: root

    required property BreakThroughTip panel

    objectName: "breakTip"
    color: Theme.white

    TipContent {
        anchors.centerIn: parent
        width: 0.86 * root.width
        height: 540 * Theme.dp
        picture: "Asset/ExamState/challenge.png"
        question: Config.language.text("breakTip.a")
        remark: Config.language.text("breakTip.b")
        goOnText: Config.language.text("breakTip.d")
        leaveText: Config.language.text("breakTip.e")
        onGoOnTapped: root.panel.start()
        onLeaveTapped: root.panel.decline()
    }
}
