import QtQuick
import Sorvane.Shell
import Sorvane.Toolkit

Item {
    id: root

    required property Toast panel

    Rectangle {
        anchors.centerIn: message
        width: message.contentWidth + 2 * Theme.margin
        height: message.height + 3 * Theme.gap
        radius: Theme.largeRadius
        color: Theme.ink
    }
    Label {
        id: message

        objectName: "toast"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 0.85 * root.height - height
        width: 0.8 * root.width
        text: root.panel.text
        size: Theme.smallSize
        color: Theme.white
        centered: true
        Accessible.role: Accessible.AlertMessage
    }
}
