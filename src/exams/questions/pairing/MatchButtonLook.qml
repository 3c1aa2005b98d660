pragma ComponentBehavior: Bound

import QtQuick
import Sorvane.Exams
import Sorvane.Shell
import Sorvane.Toolkit

PressButton {
    id: root

    required property MatchButton panel

    readonly property bool isSelected: panel.look === MatchButton.Select
    readonly property bool isWrong: panel.look === MatchButton.WrongSelect
    readonly property bool isRight: panel.look === MatchButton.RightSelect
    readonly property bool isSpent: panel.look === MatchButton.Disable

    objectName: "card"
    enabled: !isSpent
    greyed: false
    quiet: true
    color: isSelected ? "#E2F3FD" : isWrong ? "#F9DCDE" : isRight ? "#DEFDB9" : isSpent ? "#FEFEFF" : "#FFFFFF"
    edgeColor: isSelected ? "#9BD5FB" : isWrong ? "#E39D9F" : isRight ? "#DEFDB9" : isSpent ? "#E2E0E3" : "#E9E9E9"
    accessibleName: panel.buttonLabel || Config.language.text("examScreen.listen")
    onClicked: root.panel.tap()

    MatchCardFace {
        card: root.panel
        textColor: root.isSelected ? "#4D96DB" : root.isSpent ? "#E5E5E7" : "#494949"
        icon: root.isSpent ? "" : root.isSelected ? "Asset/Exam/soundSelect.png" : "Asset/Exam/soundNormal.png"
    }
    Lazy {
        anchors.fill: parent
        active: root.isWrong || root.isRight
        opacity: root.panel.fade

        MatchCardFace {
            objectName: "showState"
            card: root.panel
            radius: root.radius
            color: root.color
            border.color: root.edgeColor
            border.width: 2 * Theme.hairline
            textColor: root.isWrong ? "#99494A" : "#75A43E"
            icon: root.isWrong ? "Asset/Exam/soundWrong.png" : "Asset/Exam/soundRight.png"
        }
    }
}
