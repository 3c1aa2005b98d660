import QtQuick
import Sorvane.KanaChart
import Sorvane.Shell
import Sorvane.Toolkit

// The two lines of the step tip, and the icon that plays all the kana which they name.
Item {
    id: root

    required property HomeShowTip panel
    property color color
    readonly property bool isDouble: panel.layout === HomeShowTip.Double
    readonly property bool isTask: panel.layout === HomeShowTip.ImgList

    Column {
        id: lines

        x: Theme.gap / 2
        anchors.verticalCenter: parent.verticalCenter
        width: (playAll.visible ? playAll.x : root.width) - Theme.gap

        Label {
            objectName: "title"
            width: lines.width
            height: (root.isTask ? 1 : root.isDouble ? 0.48 : 0.58) * root.height
            text: root.panel.title
            size: (root.isDouble ? 0.06 : 0.046) * Stage.width
            color: root.color
            japanese: root.panel.isRow
            bold: true
        }
        Label {
            objectName: "secondTitle"
            width: lines.width
            height: (root.isDouble ? 0.44 : 0.42) * root.height
            visible: text !== ""
            text: root.panel.secondTitle
            size: (japanese ? 0.048 : root.isDouble ? 0.037 : 0.033) * Stage.width
            color: root.color
            japanese: root.panel.isRow && !root.panel.isGreyed
            bold: japanese
        }
    }
    IconButton {
        id: playAll

        objectName: "playAll"
        anchors { right: parent.right; verticalCenter: parent.verticalCenter }
        visible: root.isDouble && !root.panel.isGreyed
        icon: "volume-2"
        color: Theme.white
        discColor: Qt.darker(root.panel.backColor, 1.15)
        accessibleName: Config.language.text("road.playAll")
        onClicked: root.panel.playAll()
    }
}
