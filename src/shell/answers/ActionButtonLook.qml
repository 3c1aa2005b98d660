import Sorvane.Shell
import Sorvane.Toolkit

PressButton {
    id: root

    required property ActionButton panel

    readonly property bool isWrong: panel.buttonType === ActionButton.Wrong

    objectName: "sureBtn"
    enabled: panel.enabled
    greyed: false
    text: panel.buttonText
    textSize: Theme.titleSize
    color: !enabled ? "#E4E4E4" : isWrong ? "#FA5551" : "#6BCA30"
    edgeColor: !enabled ? "#E4E4E4" : isWrong ? "#E23C30" : "#61A527"
    textColor: enabled ? "#FFFFFF" : "#AEAEAE"
    onClicked: root.panel.tap()
}
