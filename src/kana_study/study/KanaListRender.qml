import QtQuick
import Sorvane.Shell
import Sorvane.Toolkit

// One kana of the study panel's strip.
TapArea {
    id: root

    required property int index
    required property string jSub
    required property string cSub
    property bool selected

    objectName: `kana${index}`
    width: (jSub.length > 3 ? 0.28 : 0.16) * Config.nScreenWidth
    height: 62 * Theme.dp
    accessibleName: `${jSub} ${cSub}`
    state: selected ? "hasSelect" : "noSelect"

    Rectangle {
        objectName: "selectionMark"
        anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.bottom }
        anchors.verticalCenterOffset: -Theme.dp
        width: 12 * Theme.dp
        height: width
        radius: 2 * Theme.dp
        rotation: 45
        antialiasing: true
        visible: root.selected
        color: ground.color
    }
    Rectangle {
        id: ground

        anchors.fill: parent
        radius: Theme.radius
        color: root.selected ? "#2DBCA0" : "#F8F8FA"
        border.width: root.selected ? 0 : Theme.hairline
        border.color: Theme.line
    }
    Label {
        id: pair

        x: 4 * Theme.dp
        y: 6 * Theme.dp
        width: root.width - 2 * x
        height: 30 * Theme.dp
        text: root.jSub
        size: Math.round(19 * Theme.dp)
        wrapMode: Text.NoWrap
        color: root.selected ? Theme.white : Theme.ink
        japanese: true
        bold: true
        centered: true
        Accessible.ignored: true
    }
    Label {
        anchors { left: pair.left; right: pair.right; top: pair.bottom }
        anchors.topMargin: -3 * Theme.dp
        text: root.cSub
        size: Theme.smallSize
        color: root.selected ? Theme.white : Theme.inkSoft
        centered: true
        Accessible.ignored: true
    }
}
