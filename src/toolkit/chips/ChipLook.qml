import QtQuick
import Sorvane.Toolkit

Item {
    id: root

    required property Chip panel
    property bool japanese: true

    x: panel.x
    y: panel.y
    width: panel.width
    height: panel.height

    Rectangle {
        anchors.fill: parent
        radius: button.radius
        color: Theme.line
    }
    PressButton {
        id: button

        anchors.fill: parent
        visible: !root.panel.isSelected
        radius: 0.26 * height
        text: root.panel.buttonText
        textSize: root.panel.captionSize
        padding: 0.4 * textSize
        japanese: root.japanese
        quiet: true
        greyed: false
        onClicked: root.panel.tap()
    }
}
