import QtQuick.Layouts
import Sorvane.Shell
import Sorvane.Toolkit

DialogCard {
    id: root

    required property UpdateGroup panel

    objectName: "updateGroup"
    picture: panel.updateImg
    title: Config.language.text("update.title")
    message: panel.isRequired ? Config.language.text("update.required") : Config.language.text("update.optional")
    onCardTapped: panel.openStorePage()

    corner: CloseButton {
        opacity: root.panel.isRequired ? 0.3 : 1
        onClicked: root.panel.close()
    }

    PressButton {
        objectName: "openStore"
        Layout.fillWidth: true
        text: Config.language.text("update.open")
        onClicked: root.panel.openStorePage()
    }
}
