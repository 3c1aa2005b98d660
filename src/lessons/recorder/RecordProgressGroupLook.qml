pragma ComponentBehavior: Bound
import QtQuick
import Sorvane.Lessons
import Sorvane.Shell
import Sorvane.Toolkit

Item {
    id: root
    required property RecordProgressGroup panel

    implicitHeight: 2 * Theme.touch

    Track {
        objectName: "music"
        caption: Config.language.text("lesson.record.model")
        value: root.panel.playNum
        playing: root.panel.isMusicPlaying
        color: Theme.skyDeep
        onToggled: root.panel.musicPlay()
    }
    Track {
        objectName: "recordProgressGroup"
        y: Theme.touch
        visible: root.panel.recordVisiable
        caption: Config.language.text("lesson.record.own")
        value: root.panel.recordNum
        playing: root.panel.isRecordPlaying
        color: Theme.leaf
        onToggled: root.panel.recordPlay()
    }

    component Track: Item {
        id: track
        property alias caption: label.text
        property alias value: bar.value
        property alias color: bar.fillColor
        property bool playing

        signal toggled

        width: root.width
        height: Theme.touch

        Label {
            id: label
            anchors { left: parent.left; right: bar.left; leftMargin: Theme.gap; rightMargin: Theme.margin }
            height: track.height
            size: Theme.smallSize
            color: Theme.inkSoft
            horizontalAlignment: Text.AlignRight
        }
        ProgressBar {
            id: bar
            objectName: "bar"
            anchors.centerIn: parent
            width: 0.5 * root.width
        }
        TapArea {
            objectName: "toggle"
            anchors { left: bar.right; leftMargin: Theme.gap }
            width: Theme.touch
            height: width
            accessibleName: `${track.playing ? Config.language.text("lesson.stop") : Config.language.text("lesson.play")} ${track.caption}`
            onPressed: track.toggled()
            Accessible.onPressAction: track.toggled()

            Picture {
                anchors { fill: parent; margins: 5 * Theme.dp }
                path: track.playing ? "Asset/RecordAsset/musicStop.png" : "Asset/RecordAsset/musicPlay.png"
            }
        }
    }
}
