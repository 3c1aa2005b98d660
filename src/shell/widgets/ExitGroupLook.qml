import QtQuick.Layouts
import Sorvane.Shell
import Sorvane.Toolkit

DialogCard {
    id: root

    required property ExitGroup panel

    objectName: "exitGroup"
    title: Config.language.text("exit.one")

    PressButton {
        objectName: "cancel"
        Layout.fillWidth: true
        Layout.topMargin: Theme.gap
        text: Config.language.text("exit.two")
        onClicked: root.panel.cancel()
    }
    PressButton {
        objectName: "confirm"
        Layout.fillWidth: true
        text: Config.language.text("exit.three")
        quiet: true
        onClicked: root.panel.confirm()
    }
}
