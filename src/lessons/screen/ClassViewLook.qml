pragma ComponentBehavior: Bound
import QtQuick
import Sorvane.Lessons
import Sorvane.Shell
import Sorvane.Toolkit

Scrim {
    id: root
    required property ClassView panel

    color: "#41C4F4"

    PanelView {
        id: topNavigator
        width: root.width
        panel: root.panel.topNavigator
    }
    Row {
        id: tabBar
        objectName: "tabBar"
        x: Theme.gap
        y: topNavigator.height + Theme.gap / 2
        width: root.width - 2 * x

        LessonTab { objectName: "learn"; stem: "play"; caption: Config.language.text("lesson.tab.learn") }
        LessonTab { objectName: "list"; stem: "listWord"; caption: Config.language.text("lesson.tab.list") }
        LessonTab { objectName: "record"; stem: "record"; caption: Config.language.text("lesson.tab.record") }
    }
    Rectangle {
        anchors { top: tabBar.bottom; bottom: parent.bottom }
        width: root.width
        color: Theme.white

        PanelView { anchors.fill: parent; panel: root.panel.learn }
        PanelView { anchors.fill: parent; panel: root.panel.list }
        PanelView { anchors.fill: parent; panel: root.panel.record }
    }
    PanelView { anchors.fill: parent; panel: root.panel.slideBar }

    component LessonTab: Tab {
        property string stem

        width: tabBar.width / 3
        height: Math.ceil(44 * Theme.dp)
        bar: root.panel.tabBar
        picture: chosen ? `Asset/classViewAsset/${stem}Blue.png` : `Asset/classViewAsset/${stem}White.png`
        backColor: root.color
        chosenTextColor: Theme.skyDeep
    }
}
