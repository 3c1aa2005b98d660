pragma ComponentBehavior: Bound

import QtQuick
import Sorvane.Shell
import Sorvane.Toolkit

Scrim {
    id: root

    required property SorvaneJanpaneseView panel

    color: Theme.sky

    FontMetrics {
        id: titleLine

        font { family: Theme.boldFamily; pixelSize: Theme.smallSize }
    }
    // Every title as a tile sets it, at full size.
    Item {
        id: titleMeasures

        visible: false

        Repeater {
            model: root.panel.homePageList

            Label {
                required property HomePageRender panel

                width: tiles.titleWidth
                text: panel.subject
                size: Theme.smallSize
                bold: true
            }
        }
    }

    GridView {
        id: tiles

        readonly property int columns: Config.isPad ? 3 : 2
        // On a card that leaves a twentieth of the tile on either side, 11 dp inside it.
        readonly property real titleWidth: cellWidth - 2 * Math.round(0.05 * cellWidth) - 22 * Theme.dp
        // Room for the longest title at full size, and for two lines at least, so that every tile sets its
        // title in one size.
        readonly property real titleHeight: Math.max(titleMeasures.childrenRect.height, 2 * Math.ceil(titleLine.height))

        objectName: "homePageList"
        anchors { fill: parent; topMargin: topBar.height; leftMargin: Theme.gap / 2; rightMargin: Theme.gap / 2 }
        cellWidth: Math.floor(width / columns)
        // The picture, the lesson number and the title, on a card of nine tenths of the tile's height.
        cellHeight: Math.round(0.77 * cellWidth + 29 * Theme.dp + titleHeight / 0.9)
        bottomMargin: storeLabel.height
        boundsBehavior: Flickable.OvershootBounds
        model: root.panel.homePageList

        delegate: HomePageRenderLook {
            required property int index

            objectName: `tile${index}`
            width: tiles.cellWidth
            height: tiles.cellHeight
            titleWidth: tiles.titleWidth
            titleHeight: tiles.titleHeight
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
