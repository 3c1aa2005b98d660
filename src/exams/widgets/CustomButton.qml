import Sorvane.Shell
import Sorvane.Toolkit

// A wide button with a selected and an unselected look.
PressButton {
    property bool hasSelect: false

    implicitWidth: 0.8 * Config.screenWidth
    implicitHeight: 56 * Theme.dp
    quiet: true
    greyed: false
    color: hasSelect ? "#E0F4FF" : "#FFFFFF"
    edgeColor: hasSelect ? "#90D9EC" : "#E6E6E6"
    textColor: hasSelect ? "#60ADFD" : "#4D4D4D"
    textSize: Theme.titleSize
}
