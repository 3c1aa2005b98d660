import QtQuick
import Sorvane.Lessons
import Sorvane.Toolkit

// One tab of a tab bar; its objectName is its id. The chosen tab is white, and runs into the page beneath it.
TapArea {
    id: root
    required property TopChooseItemView bar
    property string caption
    property string picture
    property color backColor
    property color chosenTextColor
    readonly property bool chosen: bar.lastClickGroup === objectName

    clip: true
    accessibleName: caption
    Accessible.role: Accessible.PageTab
    Accessible.selected: chosen
    onClicked: bar.choose(objectName)

    Rectangle {
        width: root.width
        height: root.height + radius
        radius: Theme.radius
        color: root.chosen ? Theme.white : root.backColor
    }
    Picture {
        id: glyph
        readonly property real room: path ? width + 6 * Theme.dp : 0

        x: (root.width - room - label.contentWidth) / 2
        anchors.verticalCenter: parent.verticalCenter
        width: 20 * Theme.dp
        height: width
        path: root.picture
    }
    Label {
        id: label
        anchors { fill: parent; leftMargin: Theme.gap + glyph.room; rightMargin: Theme.gap }
        text: root.caption
        size: Theme.smallSize
        color: root.chosen ? root.chosenTextColor : Theme.white
        bold: true
        centered: true
        Accessible.ignored: true
    }
}
