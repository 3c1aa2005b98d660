import QtQuick
import QtQuick.Layouts
import Sorvane.Lessons
import Sorvane.Shell
import Sorvane.Toolkit

DialogCard {
    id: root
    required property DownLoadGroup panel

    corner: CloseButton { onClicked: root.panel.closePopUp() }

    Icon {
        Layout.alignment: Qt.AlignHCenter
        name: root.panel.hasFailed ? "wifi-off" : "download"
        size: 56 * Theme.dp
        color: root.panel.hasFailed ? Theme.coral : Theme.sky
    }
    Label {
        objectName: root.panel.hasFailed ? "net" : "load"
        Layout.fillWidth: true
        text: root.panel.hasFailed ? Config.language.text("feed.i") : Config.language.text("lesson.loading")
        fontSizeMode: Text.FixedSize
        centered: true
    }
    ProgressBar {
        id: bar
        objectName: "progressRect"
        Layout.alignment: Qt.AlignHCenter
        Layout.preferredWidth: 0.5 * root.width
        Layout.margins: Theme.gap
        visible: !root.panel.hasFailed
        value: root.panel.rate

        Rectangle {
            objectName: "point"
            x: bar.value * bar.width - radius
            anchors.verticalCenter: parent.verticalCenter
            width: 20 * Theme.dp
            height: width
            radius: width / 2
            color: Theme.white
            border { width: 4 * Theme.dp; color: Theme.leaf }
        }
    }
}
