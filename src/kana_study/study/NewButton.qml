import Sorvane.Toolkit

// The push button of the study panel.
PressButton {
    id: root

    property alias buttonText: root.text

    signal clickNewButton

    implicitHeight: 54 * Theme.dp
    onClicked: clickNewButton()
}
