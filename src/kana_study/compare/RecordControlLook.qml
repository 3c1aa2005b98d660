pragma ComponentBehavior: Bound

import QtQuick
import Sorvane.KanaStudy
import Sorvane.Shell
import Sorvane.Toolkit

// The pictures have white grounds, so this belongs on a white card.
Row {
    id: root

    required property RecordControl panel

    objectName: "controlPhonetic"

    CompareButton {
        objectName: "playBtn"
        picture: root.panel.playBtn
        accessibleName: Config.language.text("study.listen")
        onClicked: root.panel.tapPlay()
    }
    CompareButton {
        id: recordBtn

        objectName: "recordBtn"
        visible: !root.panel.recording
        diameter: 74 * Theme.dp
        picture: "Asset/kana/ControlPhonetic/record.jpg"
        accessibleName: Config.language.text("study.record")
        onPressed: root.panel.pressRecord()
        onClicked: root.panel.tapRecord()
    }
    CompareButton {
        objectName: "recordingBtn"
        visible: root.panel.recording
        diameter: recordBtn.diameter
        accessibleName: Config.language.text("study.stop")
        onClicked: root.panel.tapRecording()

        Rectangle {
            anchors.fill: parent
            radius: width / 2
            color: Theme.coralPale
            border.width: 3 * Theme.dp
            border.color: Theme.coral
        }
        Repeater {
            model: 4

            Rectangle {
                required property int index

                objectName: `bar${index + 1}`
                x: (recordBtn.diameter - width) / 2 + (index - 1.5) * 11 * Theme.dp
                y: (recordBtn.diameter - height) / 2
                width: 6 * Theme.dp
                height: root.panel.bars[index]
                radius: width / 2
                color: Theme.coral
            }
        }
    }
    CompareButton {
        objectName: "playRecordBtn"
        picture: root.panel.playRecordBtn
        accessibleName: Config.language.text("study.myVoice")
        onClicked: root.panel.tapPlayRecord()
    }
}
