import QtQuick
import Sorvane.Exams
import Sorvane.Shell
import Sorvane.Toolkit

TapArea {
    id: root

    required property RecordGroup panel

    readonly property bool isRecording: panel.state === RecordGroup.Record
    readonly property bool isSilent: panel.state === RecordGroup.NoRecord

    objectName: "recordBtn"
    implicitWidth: 80 * Theme.dp
    implicitHeight: implicitWidth
    accessibleName: Config.language.text("examScreen.holdToRecord")
    onPressed: root.panel.press()
    onReleased: root.panel.release()
    onCanceled: root.panel.release()
    onClicked: root.panel.tap()

    Rectangle {
        id: ring

        anchors.fill: parent
        radius: width / 2
        scale: root.isRecording ? 1.12 : 1
        color: root.isRecording ? Theme.sunPale : Theme.white
        border.width: 4 * Theme.dp
        border.color: root.isRecording ? "#EC712E" : root.isSilent ? "#FF0000" : "#1CB0F6"

        Behavior on scale {
            NumberAnimation { duration: Theme.quick }
        }
    }
    Picture {
        anchors.centerIn: parent
        width: 0.55 * root.width
        height: width
        path: root.isRecording ? "Asset/Exam/record.png"
                               : root.isSilent ? "Asset/Exam/noRecord.png" : "Asset/Exam/recordNormal.png"
    }
    Rectangle {
        anchors.centerIn: parent
        width: root.width - height
        height: ring.border.width
        visible: root.isSilent
        rotation: 45
        antialiasing: true
        color: ring.border.color
    }
}
