import QtQuick
import Sorvane.KanaStudy
import Sorvane.Toolkit

Rectangle {
    id: root

    required property AudioGroup panel

    objectName: "audio"
    implicitWidth: panel.size.width
    implicitHeight: panel.size.height
    color: Theme.white

    Rectangle {
        width: root.width
        height: Theme.hairline
        color: Theme.line
    }
    PlayButtonLook {
        x: 0.05 * root.width
        anchors.verticalCenter: parent.verticalCenter
        width: 0.74 * root.height
        height: width
        panel: root.panel.btn
    }
    Rectangle {
        id: rectProgress

        x: 0.05 * root.width + 1.1 * root.height
        anchors.verticalCenter: parent.verticalCenter
        width: root.panel.rectProgress
        height: 6 * Theme.dp
        radius: height / 2
        color: Theme.line

        Rectangle {
            objectName: "progressRect"
            width: root.panel.progressRect
            height: rectProgress.height
            radius: rectProgress.radius
            color: Theme.sky
        }
        Rectangle {
            objectName: "tipCirl"
            x: root.panel.tipCirl - width / 2
            anchors.verticalCenter: parent.verticalCenter
            width: 18 * Theme.dp
            height: width
            radius: width / 2
            color: Theme.white
            border.width: 4 * Theme.dp
            border.color: Theme.sky
        }
    }
}
