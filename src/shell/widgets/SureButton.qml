import Sorvane.Toolkit

// The button that confirms a whole page.
PressButton {
    objectName: "sureBtn"
    implicitHeight: Theme.barHeight
    textSize: Theme.titleSize
    color: Theme.leaf
}
