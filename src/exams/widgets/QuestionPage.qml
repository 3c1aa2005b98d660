import QtQuick
import Sorvane.Shell
import Sorvane.Toolkit

// A question's heading, and beneath it the room for its children. On a tablet both keep a phone's proportions.
Item {
    id: root

    default property alias content: body.data
    property alias heading: examType.text
    property bool isHeadingQuiet: false
    property real pageWidth: Config.nScreenWidth

    Label {
        id: examType

        objectName: "examType"
        anchors.horizontalCenter: parent.horizontalCenter
        width: root.pageWidth - 2.5 * Theme.margin
        height: (root.isHeadingQuiet ? 36 : 62) * Theme.dp
        size: root.isHeadingQuiet ? Theme.smallSize : Theme.titleSize
        color: root.isHeadingQuiet ? Theme.inkSoft : Theme.ink
        bold: !root.isHeadingQuiet
    }
    Item {
        id: body

        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: examType.bottom
        anchors.bottom: parent.bottom
        width: root.pageWidth
    }
}
