import QtQuick
import Sorvane.Shell
import Sorvane.Toolkit

TapArea {
    id: root

    required property CustomSlideButton panel

    implicitWidth: panel.slotWidth
    implicitHeight: Theme.touch
    preventStealing: true
    Accessible.role: Accessible.CheckBox
    Accessible.checked: panel.isOn
    Accessible.onPressAction: panel.toggle()
    Accessible.onToggleAction: panel.toggle()
    onPressed: mouse => root.panel.press(mouse.x)
    onPositionChanged: mouse => root.panel.move(mouse.x)
    onReleased: panel.release()
    onCanceled: panel.cleanEvent()

    Rectangle {
        anchors.verticalCenter: parent.verticalCenter
        width: root.width
        height: root.panel.slideWidth
        radius: height / 2
        color: root.panel.slotColor
        border.width: root.panel.isOn ? 0 : 2 * Theme.hairline
        border.color: Theme.muted

        Rectangle {
            x: root.panel.x + y
            y: 4 * Theme.dp
            width: parent.height - 2 * y
            height: width
            radius: width / 2
            color: root.panel.isOn ? Theme.white : Theme.muted
        }
    }
}
