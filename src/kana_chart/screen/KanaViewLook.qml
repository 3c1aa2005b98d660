pragma ComponentBehavior: Bound

import QtQuick
import Sorvane.KanaChart
import Sorvane.Shell
import Sorvane.Toolkit

Scrim {
    id: root

    required property KanaView panel

    objectName: "kanaChart"
    color: Theme.white

    Item {
        anchors.fill: parent
        visible: !root.panel.playGroup.fillsScreen

        RoadSlideLook {
            anchors { fill: parent; topMargin: panel.y }
            panel: root.panel.roadSlide
        }
        PanelView { anchors.fill: parent; panel: root.panel.showTip }
        TopBar {
            objectName: "chartBar"
            width: root.width
            height: root.panel.roadSlide.y
            color: root.panel.topColor
            title: root.panel.title

            Behavior on color { ColorAnimation { duration: Theme.calm } }

            leading: IconButton {
                objectName: "backBtn"
                visible: !root.panel.isSingle
                icon: "arrow-left"
                color: Theme.white
                accessibleName: Config.language.text("access.back")
                onClicked: root.panel.backClean()
            }
            trailing: IconButton {
                objectName: "slid"
                visible: root.panel.isSingle
                icon: "menu"
                color: Theme.white
                accessibleName: Config.language.text("access.menu")
                onPressed: root.panel.slideBar.clickMove()
            }

            Rectangle {
                anchors.top: parent.bottom
                width: parent.width
                height: 3 * Theme.dp
                color: root.panel.backColor

                Behavior on color { ColorAnimation { duration: Theme.calm } }
            }
        }
    }
    PanelView { objectName: "playGroup"; anchors.fill: parent; panel: root.panel.playGroup }
    PanelView { objectName: "testPlayGroup"; anchors.fill: parent; panel: root.panel.testPlayGroup }
    PanelView { anchors.fill: parent; panel: root.panel.morePhonetic }
    PanelView { anchors.fill: parent; panel: root.panel.progress }
    PanelView { anchors.fill: parent; panel: root.panel.slideBar }
    PanelView { anchors.fill: parent; panel: root.panel.exitGroup }
}
