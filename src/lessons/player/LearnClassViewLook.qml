pragma ComponentBehavior: Bound
import QtQuick
import Sorvane.Lessons
import Sorvane.Shell
import Sorvane.Toolkit

Item {
    id: root
    required property LearnClassView panel

    CustomMovePictureLook {
        id: pictures
        objectName: "movePictureGroup"
        y: Math.round(Theme.gap)
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.round(Config.pictureWidth)
        height: Math.round(Config.pictureHeight)
        visible: !root.panel.videoUi.visible
        panel: root.panel.movePictureGroup
        onSwiped: offset => root.panel.pictureGestureMove(offset)
    }
    // The column that the picture, which is 4 to 3, takes of the picture area.
    Item {
        id: page
        anchors { top: pictures.top; bottom: controlBtn.top; horizontalCenter: parent.horizontalCenter }
        width: Math.min(pictures.width, pictures.height * 4 / 3)

        CornerButton {
            objectName: "notesBtn"
            visible: pictures.visible
            icon: "lightbulb"
            accessibleName: Config.language.text("lesson.notebook")
            onClicked: root.panel.showMessage()
        }
        PanelView {
            id: progress
            x: Theme.gap
            y: pictures.height + Theme.gap
            width: page.width - 2 * x
            height: 6 * Theme.dp
            panel: root.panel.progressGroup
        }
        RowListLook {
            objectName: "subGroup"
            anchors { top: progress.bottom; bottom: parent.bottom; topMargin: Theme.gap }
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(pictures.width, Config.nScreenWidth)
            panel: root.panel.subGroup
        }
    }
    PanelView {
        // Where the picture was, so that a video of the same shape shows no bars.
        anchors.centerIn: pictures
        width: page.width
        height: Math.min(pictures.height, page.width * 3 / 4)
        panel: root.panel.videoUi

        RoundedCorners { z: 1 }
    }

    ContolButtonViewLook {
        id: controlBtn
        objectName: "controlBtn"
        anchors.bottom: parent.bottom
        width: root.width
        enabled: panel.enabled
        panel: root.panel.controlBtn
    }
    PanelView {
        anchors { bottom: controlBtn.top; bottomMargin: Theme.gap; horizontalCenter: parent.horizontalCenter }
        panel: root.panel.controlSub
    }

    Lazy {
        anchors.fill: parent
        active: root.panel.playOverGroup.visible
        // One card at a time.
        opacity: root.panel.popUpProgress.visible ? 0 : 1

        PlayOverCard { panel: root.panel }
    }
    PanelView { anchors.fill: parent; panel: root.panel.messageGroup }
    PanelView { anchors.fill: parent; panel: root.panel.popUpProgress }
}
