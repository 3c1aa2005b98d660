import QtQuick
import Sorvane.Exams
import Sorvane.Shell
import Sorvane.Toolkit

Item {
    id: root

    required property CelebrateGroup panel

    objectName: "celebrateGroup"

    Column {
        anchors.centerIn: parent
        spacing: 1.5 * Theme.margin

        Picture {
            objectName: "img"
            width: 0.9 * root.width
            height: root.panel.isRated ? 0.68 * width : Math.min(0.5 * root.height, 0.75 * width)
            path: root.panel.img
            asynchronous: true
        }
        Label {
            objectName: "showStr"
            anchors.horizontalCenter: parent.horizontalCenter
            width: Config.nScreenWidth - 4 * Theme.margin
            text: root.panel.showStr
            size: Math.round(24 * Theme.dp)
            fontSizeMode: Text.FixedSize
            bold: true
            centered: true
        }
    }
}
