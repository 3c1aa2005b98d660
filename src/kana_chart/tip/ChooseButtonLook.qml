import QtQuick
import Sorvane.KanaChart
import Sorvane.Toolkit

PressButton {
    id: root

    required property ChooseButton panel
    property color labelColr

    enabled: panel.enabled
    greyed: false
    text: panel.buttonText
    icon: panel.enabled ? panel.icon : "lock"
    textSize: Math.round(16 * Theme.dp)
    depth: 4
    color: Theme.white
    edgeColor: Qt.tint(Theme.white, Qt.alpha(labelColr, 0.35))
    textColor: labelColr
    onClicked: root.panel.tap()
}
