pragma ComponentBehavior: Bound

import QtQuick
import Sorvane.Shell
import Sorvane.Toolkit

Scrim {
    id: root

    required property MotherLangue panel

    objectName: "langueView"
    color: Theme.white

    TopBar {
        width: root.width
        title: root.panel.chooseStr

        leading: CloseButton {
            color: Theme.white
            onClicked: root.panel.close()
        }
        trailing: IconButton {
            objectName: "sureIcon"
            icon: "check"
            color: Theme.white
            accessibleName: root.panel.sure
            onClicked: root.panel.confirm()
        }
    }
    Column {
        id: rows

        anchors.centerIn: parent
        width: Config.nScreenWidth - 3 * Theme.margin
        spacing: 10 * Theme.dp

        Repeater {
            model: root.panel.languelist

            LangueListRender {
                required property int index
                required property string modelData

                objectName: `language${index}`
                width: rows.width
                text: modelData
                selected: index === root.panel.selectedIndex
                onClicked: root.panel.select(index)
            }
        }
    }
    SureButton {
        anchors { left: rows.left; right: rows.right; bottom: parent.bottom; bottomMargin: 1.5 * Theme.margin }
        text: root.panel.sure
        onClicked: root.panel.confirm()
    }
}
