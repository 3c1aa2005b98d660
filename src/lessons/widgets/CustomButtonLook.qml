import QtQuick
import Sorvane.Lessons
import Sorvane.Toolkit

// A round face over its caption. A `lit` button is filled.
TapArea {
    id: root
    required property CustomButton panel
    property string caption
    property bool lit: panel.btnState !== 0
    property color downColor: Theme.shade

    implicitWidth: 64 * Theme.dp
    implicitHeight: 66 * Theme.dp
    visible: panel.visible
    enabled: panel.enabled
    opacity: enabled ? 1 : 0.4
    accessibleName: caption
    onClicked: panel.click()

    Rectangle {
        id: disc
        anchors.horizontalCenter: parent.horizontalCenter
        width: 46 * Theme.dp
        height: width
        radius: width / 2
        color: root.lit ? Theme.skyDeep : Theme.skyPale

        Icon {
            anchors.centerIn: parent
            name: root.panel.isIcon ? root.panel.btnPng : ""
            color: root.lit ? Theme.white : Theme.skyDeep
        }
        Picture {
            anchors.centerIn: parent
            width: 24 * Theme.dp
            height: width
            path: root.panel.isIcon ? "" : root.panel.btnPng
        }
        Rectangle {
            objectName: "downRect"
            anchors.fill: parent
            visible: root.down
            radius: disc.radius
            color: root.downColor
        }
    }
    Label {
        anchors { top: disc.bottom; bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
        width: Math.max(root.width, 72 * Theme.dp)
        text: root.caption
        size: Theme.captionSize
        color: Theme.inkSoft
        centered: true
        Accessible.ignored: true
    }
}
