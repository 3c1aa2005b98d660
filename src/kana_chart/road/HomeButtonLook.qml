pragma ComponentBehavior: Bound

import QtQuick
import Sorvane.KanaChart
import Sorvane.Toolkit

HomeItemArea {
    id: root

    required property HomeButton panel
    property bool isInView
    readonly property real depth: 0.01 * Stage.height

    objectName: `step${panel.btnNum}`
    item: panel
    accessibleName: `${panel.title} ${panel.labelStr}`

    Item {
        anchors.fill: parent
        visible: root.panel.edward === ""

        Rectangle {
            anchors.centerIn: parent
            width: 1.26 * root.width
            height: width
            radius: width / 2
            visible: root.panel.isNext
            color: Theme.white
            border.width: 0.06 * root.width
            border.color: root.panel.topColor
        }
        Disc {
            objectName: "lowerDisc"
            y: root.depth
            height: topBtn.height
            color: root.panel.isDone ? root.panel.backColor : "#B7B7B7"
        }
        Item {
            id: topBtn

            objectName: "topBtn"
            y: root.down ? root.depth : 0
            width: root.width
            height: root.height - root.depth

            Disc {
                objectName: "upperDisc"
                height: topBtn.height
                color: root.panel.isDone ? root.panel.topColor : "#E5E5E5"
            }
            // The pictures are white, and need a darker ground than a grey disc.
            Disc {
                anchors { fill: parent; margins: 0.1 * root.width }
                visible: root.panel.modelImg !== "" && !root.panel.isDone
                color: root.panel.isNext ? root.panel.topColor : "#B7B7B7"
            }
            Picture {
                anchors.centerIn: parent
                width: (root.panel.isDone ? 0.56 : 0.46) * root.width
                height: width
                path: root.panel.modelImg
            }
            Label {
                anchors.fill: parent
                anchors.bottomMargin: 0.04 * root.width
                text: root.panel.showStr
                size: (text.length > 1 ? 0.35 : 0.47) * root.width
                color: root.panel.isDone ? Theme.white
                                         : root.panel.isNext ? Qt.darker(root.panel.topColor, 1.15) : "#939393"
                japanese: true
                bold: true
                centered: true
                Accessible.ignored: true
            }
        }
    }
    Lazy {
        anchors.fill: parent
        active: root.panel.edward !== ""

        Trophy { panel: root.panel; scale: root.down ? 0.94 : 1 }
    }
    Lazy {
        y: -height
        width: root.width
        height: 0.04 * Stage.height
        active: root.panel.labelStr !== ""

        UpDownGroup {
            labelStr: root.panel.labelStr
            labelColr: root.panel.topColor
            isBobbing: root.isInView && visible
        }
    }

    // A circle seen from a little way in front.
    component Disc: Rectangle {
        width: parent.width
        radius: height / 2
    }
}
