import QtQuick
import Sorvane.Shell
import Sorvane.Toolkit

TopBar {
    id: root

    required property TopNavigatorGroup panel

    color: panel.topColor
    title: panel.title
    japanese: panel.isInLesson

    leading: IconButton {
        objectName: "back"
        visible: root.panel.backVisible
        icon: "arrow-left"
        color: Theme.white
        accessibleName: Config.language.text("access.back")
        onClicked: root.panel.tapBack()
    }
    trailing: [
        IconButton {
            objectName: "keyBtn"
            visible: root.panel.keyVisible
            icon: "book-marked"
            color: Theme.white
            accessibleName: root.panel.isInLesson ? Config.language.text("lesson.notebook")
                                                  : Config.language.text("access.favourites")
            onClicked: root.panel.tapKey()
        },
        IconButton {
            objectName: "menu"
            icon: "menu"
            color: Theme.white
            accessibleName: Config.language.text("access.menu")
            onPressed: root.panel.pressMenu()
            Accessible.onPressAction: root.panel.pressMenu()
        }
    ]
}
