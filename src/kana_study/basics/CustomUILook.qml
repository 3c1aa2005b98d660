import QtQuick
import Sorvane.KanaStudy
import Sorvane.Shell
import Sorvane.Toolkit

Sheet {
    id: root

    required property CustomUI panel

    objectName: "customUI"
    // The bar takes over the title when the header has scrolled away.
    title: uiScroller.contentY > Theme.touch ? panel.title : ""
    onCloseTapped: panel.close()

    CustomScrollerSkin {
        id: uiScroller

        objectName: "uiScroller"
        y: Theme.barHeight
        width: root.width
        height: root.panel.scrollerHeight || root.height - y - (audio.visible ? audio.height : 0)
        contentHeight: uiList.height + 2 * Theme.margin
        boundsBehavior: Flickable.StopAtBounds

        PanelColumn {
            id: uiList

            width: root.width
            spacing: 0.016 * root.height
            panels: root.panel.uiList
        }
    }
    PanelView {
        id: audio

        anchors.bottom: parent.bottom
        panel: root.panel.audio
    }
}
