pragma ComponentBehavior: Bound

import QtQuick
import Sorvane.Shell
import Sorvane.Toolkit

Scrim {
    id: root

    required property SorvaneJanpaneseView panel

    color: Theme.sky

    GridView {
        id: tiles

        readonly property int columns: Config.isPad ? 3 : 2

        objectName: "homePageList"
        anchors { fill: parent; topMargin: topBar.height; leftMargin: Theme.gap / 2; rightMargin: Theme.gap / 2 }
        cellWidth: Math.floor(width / columns)
        cellHeight: Math.round(0.77 * cellWidth + 64 * Theme.dp)
        bottomMargin: storeLabel.height
        boundsBehavior: Flickable.OvershootBounds
        model: root.panel.homePageList

        delegate: HomePageRenderLook {
            required property int index

            objectName: `tile${index}`
            width: tiles.cellWidth
            height: tiles.cellHeight
        }

        // Not a footer: before Qt 6.5 a view cannot make one from a bound component.
        LinkLabel {
            id: storeLabel

            objectName: "storeLabel"
            parent: tiles.contentItem
            y: tiles.originY + tiles.contentHeight
            width: tiles.width
            height: Theme.barHeight + Theme.gap
            text: Config.language.text("main.store")
            color: Theme.white
            onClicked: root.panel.openStorePage()
        }
    }
    PanelView {
        id: topBar

        width: root.width
        panel: root.panel.topBar
    }
    PanelView { anchors.fill: parent; panel: root.panel.slideBar }
    PanelView { anchors.fill: parent; panel: root.panel.updateGroup }
    PanelView { anchors.fill: parent; panel: root.panel.privateGroup }
    PanelView { anchors.fill: parent; panel: root.panel.exitGroup }
}
