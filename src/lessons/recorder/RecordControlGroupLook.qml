import QtQuick
import Sorvane.Lessons
import Sorvane.Shell
import Sorvane.Toolkit

Item {
    id: root
    required property RecordControlGroup panel

    implicitHeight: record.height

    RoundAction {
        objectName: "preRecord"
        anchors { right: record.left; bottom: parent.bottom }
        visible: root.panel.hasPrevious
        icon: "chevron-left"
        caption: Config.language.text("lesson.record.previous")
        onClicked: root.panel.preRecord()
    }
    RoundAction {
        id: record
        objectName: "recordBtn"
        anchors.horizontalCenter: parent.horizontalCenter
        width: 160 * Theme.dp
        discSize: 80 * Theme.dp
        opacity: 1
        icon: root.panel.isRecording ? "audio-lines" : root.panel.hasRecorded ? "refresh-cw" : "mic"
        color: Theme.white
        discColor: root.panel.isRecording ? Theme.coral : Theme.skyDeep
        caption: root.panel.isRecording ? Config.language.text("lesson.record.release")
               : root.panel.hasRecorded ? Config.language.text("lesson.record.again")
                                        : Config.language.text("lesson.record.hold")
        onPressed: root.panel.recordDown()
        onReleased: root.panel.recordUp()
        onExited: root.panel.recordUp()
        onCanceled: root.panel.recordUp()
    }
    RoundAction {
        objectName: "nextRecord"
        anchors { left: record.right; bottom: parent.bottom }
        visible: root.panel.hasNext
        icon: "chevron-right"
        caption: Config.language.text("lesson.record.next")
        onClicked: root.panel.nextRecord()
    }
}
