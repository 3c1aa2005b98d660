pragma ComponentBehavior: Bound

import QtQuick
import Sorvane.Shell
import Sorvane.Toolkit

Scrim {
    id: root

    required property SorvaneJanpaneseView panel

    color: Theme.sky

    // The title's look, whose lines at full size set the height of the title's box.
    TileTitle {
        id: titleLook

        visible: false
    }
    FontMetrics {
        id: titleLine

        font: titleLook.font
    }
    // Of every title as a tile sets it at full size, the tallest.
    TileTitle {
        id: tallestTitle

        visible: false
        width: tiles.titleWidth
        text: Stage.tallestText(root.panel.subjects, titleLook.font, width)
    }

    GridView {
        id: tiles

        readonly property int columns: Config.isPad ? 3 : 2
        // On a card that leaves a twentieth of the tile on either side, 11 dp inside it.
        readonly property real titleWidth: cellWidth - 2 * Math.round(0.05 * cellWidth) - 22 * Theme.dp
        // Room for the longest title at full size, up to the title's most lines, so that every title that fits
        // them is set in one size and no tile keeps a line that no title fills.
        readonly property real titleHeight: Math.min(tallestTitle.height,
                                                     titleLook.lines * Math.ceil(titleLine.height))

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
