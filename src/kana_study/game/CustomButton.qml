import Sorvane.Shell
import Sorvane.Toolkit

// The wide button that starts a game.
PressButton {
    id: root

    property alias buttonText: root.text

    implicitWidth: 0.8 * Config.screenWidth
    implicitHeight: Theme.barHeight
    textSize: Theme.titleSize
    color: Theme.leaf
}
