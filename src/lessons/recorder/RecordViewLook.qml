pragma ComponentBehavior: Bound
import QtQuick
import Sorvane.Lessons
import Sorvane.Shell
import Sorvane.Toolkit

Item {
    id: root
    required property RecordView panel

    PagePicture {
        id: picture
        objectName: "pictureGroup"
        y: Math.round(Theme.gap)
        anchors.horizontalCenter: parent.horizontalCenter
        width: height * 4 / 3
        // Whole pixels both ways, so that the help covers it exactly.
        height: 3 * Math.floor(Math.min(0.75 * Config.pictureWidth, 0.42 * root.height) / 3)
        path: root.panel.picture

        CornerButton {
            objectName: "messageBtn"
            icon: "circle-question-mark"
            accessibleName: Config.language.text("lesson.record.helpTitle")
            onClicked: root.panel.toggleMessage()
        }
    }

    Item {
        id: subLabel
        objectName: "subLabel"
        anchors { top: picture.bottom; bottom: bars.top; margins: Theme.gap; horizontalCenter: parent.horizontalCenter }
        width: Config.nScreenWidth - 2 * Theme.margin

        Label {
            id: romaji
            width: subLabel.width
            height: 0.42 * subLabel.height
            text: root.panel.lSub
            color: Theme.inkSoft
            verticalAlignment: Text.AlignBottom
            centered: true
        }
        Label {
            anchors { top: romaji.bottom; bottom: parent.bottom }
            width: subLabel.width
            text: root.panel.jSub
            size: Theme.titleSize
            verticalAlignment: Text.AlignTop
            japanese: true
            bold: true
            centered: true
        }
    }

    RecordProgressGroupLook {
        id: bars
        anchors { bottom: controls.top; bottomMargin: Theme.gap; horizontalCenter: parent.horizontalCenter }
        width: Config.nScreenWidth
        panel: root.panel.progressGroup
    }
    RecordControlGroupLook {
        id: controls
        anchors { bottom: parent.bottom; bottomMargin: Theme.gap }
        width: root.width
        panel: root.panel.controlGroup
    }

    // The help takes the picture's place, and leaves its button and the controls within reach.
    Rectangle {
        objectName: "playOverGroup"
        parent: picture
        anchors.fill: parent
        visible: root.panel.playOverGroup.visible
        radius: Theme.radius
        color: Theme.sunPale

        Label {
            id: helpTitle
            anchors { left: parent.left; right: parent.right; leftMargin: Theme.margin; rightMargin: Theme.barHeight }
            height: Theme.barHeight
            text: Config.language.text("lesson.record.helpTitle")
            size: Theme.titleSize
            bold: true
        }
        Label {
            anchors { fill: parent; margins: Theme.margin; topMargin: helpTitle.height }
            text: Config.language.text("lesson.record.help")
            verticalAlignment: Text.AlignTop
            lineHeight: 1.15
        }
    }
}
