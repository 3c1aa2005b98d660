pragma ComponentBehavior: Bound

import QtQuick
import Sorvane.KanaStudy
import Sorvane.Shell
import Sorvane.Toolkit

Sheet {
    id: root

    required property KanaGame panel

    objectName: "kanaGame"
    title: Config.language.text("matchGame.title")
    color: Theme.skyPale
    onCloseTapped: panel.close()

    Item {
        id: underBar

        anchors.fill: parent
        anchors.topMargin: Theme.barHeight
        visible: root.panel.game.visible

        Label {
            id: hint

            x: Theme.margin
            y: Theme.gap
            width: root.width - 2 * x
            height: 44 * Theme.dp
            text: Config.language.text("matchGame.hint")
            size: Theme.smallSize
            color: Theme.inkSoft
            centered: true
        }
        Item {
            id: room

            anchors { left: parent.left; right: parent.right; top: hint.bottom; bottom: parent.bottom }
            anchors { margins: 12 * Theme.dp; topMargin: 0 }

            Grid {
                id: gameList

                readonly property int rowCount: Math.max(1, Math.ceil(root.panel.ac.count / columns))
                readonly property real tileWidth: Math.min(room.width / columns, 1.3 * room.height / rowCount)
                readonly property real tileHeight: Math.min(room.height / rowCount, 1.15 * tileWidth)

                objectName: "gameList"
                anchors.centerIn: parent
                columns: root.panel.columns(root.panel.ac.count, room.width, room.height)

                Repeater {
                    model: root.panel.ac

                    CustomGameRenderLook {
                        width: gameList.tileWidth
                        height: gameList.tileHeight
                    }
                }
            }
        }
        Rectangle {
            objectName: "wrongRect"
            anchors.fill: parent
            color: Theme.coral
            opacity: root.panel.wrongRect.alpha
        }
    }
    PanelView { anchors.fill: underBar; panel: root.panel.resultGroup }
    PanelView { anchors.fill: underBar; panel: root.panel.gameOverGroup }
    PanelView { anchors.fill: underBar; panel: root.panel.gameTips }
}
