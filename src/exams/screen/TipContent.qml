import QtQuick
import QtQuick.Layouts
import Sorvane.Exams
import Sorvane.Shell
import Sorvane.Toolkit

// What the two tips show: a picture, a question, a remark, the button that goes on and the label that leaves.
ColumnLayout {
    id: root

    property alias picture: image.path
    property alias question: title.text
    property alias remark: note.text
    property alias goOnText: goOn.text
    property alias leaveText: leave.text

    signal goOnTapped
    signal leaveTapped

    spacing: Theme.gap / 2

    Picture {
        id: image

        Layout.fillWidth: true
        Layout.fillHeight: true
        Layout.preferredWidth: 1
        Layout.preferredHeight: 1
        asynchronous: true
    }
    Label {
        id: title

        Layout.fillWidth: true
        size: Math.round(22 * Theme.dp)
        fontSizeMode: Text.FixedSize
        bold: true
        centered: true
    }
    Label {
        id: note

        Layout.fillWidth: true
        Layout.bottomMargin: 0.04 * root.height
        color: Theme.inkSoft
        fontSizeMode: Text.FixedSize
        centered: true
    }
    CustomButton {
        id: goOn

        objectName: "goOn"
        Layout.alignment: Qt.AlignHCenter
        quiet: false
        color: Theme.sky
        edgeColor: Qt.darker(color, 1.2)
        textColor: Theme.white
        onClicked: root.goOnTapped()
    }
    LinkLabel {
        id: leave

        objectName: "leave"
        Layout.fillWidth: true
        color: Theme.inkSoft
        onClicked: root.leaveTapped()
    }
}
