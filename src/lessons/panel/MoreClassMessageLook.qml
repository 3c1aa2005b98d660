pragma ComponentBehavior: Bound
import QtQuick
import Sorvane.Lessons
import Sorvane.Shell
import Sorvane.Toolkit

Scrim {
    id: root
    required property MoreClassMessage panel
    readonly property color tabColor: "#8CA2AB"

    objectName: "messageGroup"
    color: Theme.white

    Rectangle {
        id: head
        width: root.width
        height: Theme.barHeight
        color: root.tabColor

        Row {
            id: tabs
            // Notes are written in Chinese only.
            readonly property int count: Config.isForeign ? 2 : 3

            anchors { left: parent.left; right: closeButton.left; bottom: parent.bottom; leftMargin: Theme.gap }

            PanelTab {
                objectName: "collect"
                caption: root.panel.showsFavourites ? Config.language.text("main.slide.favourites")
                                                    : Config.language.text("lesson.panel.lines")
            }
            PanelTab {
                objectName: "key"
                visible: !Config.isForeign
                caption: Config.language.text("lesson.panel.notes")
            }
            PanelTab { objectName: "sub"; caption: Config.language.text("lesson.panel.words") }
        }
        CloseButton {
            id: closeButton
            anchors { right: parent.right; rightMargin: Theme.gap / 2; verticalCenter: parent.verticalCenter }
            color: Theme.white
            onPressed: root.panel.close()
            Accessible.onPressAction: root.panel.close()
        }
    }

    RowListLook {
        id: list
        objectName: "likeList"
        anchors { top: head.bottom; bottom: buttons.top; topMargin: Theme.gap; horizontalCenter: parent.horizontalCenter }
        width: Config.nScreenWidth - 2 * Theme.gap
        visible: !root.panel.showsNotes
        panel: root.panel.likeList
    }
    EmptyNote {
        visible: list.visible && root.panel.likeList.rows.count === 0
        icon: root.panel.showsFavourites ? "heart" : "book-open"
        text: root.panel.showsFavourites ? Config.language.text("lesson.panel.noFavourites")
                                         : Config.language.text("lesson.panel.nothing")
    }
    ButtonBar {
        id: buttons
        anchors.bottom: parent.bottom
        width: root.width
        visible: list.visible

        CustomButtonLook {
            objectName: "playBtn"
            panel: root.panel.playBtn
            lit: true
            caption: panel.btnState ? Config.language.text("lesson.stop") : Config.language.text("lesson.play")
        }
        CustomButtonLook {
            objectName: "loopBtn"
            panel: root.panel.loopBtn
            caption: Config.language.text("lesson.panel.loop")
        }
        CustomButtonLook {
            objectName: "delBtn"
            panel: root.panel.delBtn
            caption: Config.language.text("lesson.panel.delete")
        }
    }

    Lazy {
        anchors { top: head.bottom; bottom: parent.bottom; left: list.left; right: list.right }
        active: root.panel.showsNotes

        NotesArea { panel: root.panel }
    }

    component PanelTab: Tab {
        width: tabs.width / tabs.count
        height: Theme.touch
        bar: root.panel.tabBar
        backColor: root.tabColor
        chosenTextColor: "#666666"
    }
}
