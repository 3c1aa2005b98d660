pragma ComponentBehavior: Bound

import QtQuick
import Sorvane.KanaChart
import Sorvane.Toolkit

CustomScrollerSkin {
    id: root

    required property RoadSlide panel

    // Not a binding: writing `contentY`, even with the value that it has, ends a flick. The road stays on
    // whole pixels, since painting in software leaves rows of a picture behind where it moves by a fraction.
    function follow() {
        if (contentY !== Math.round(panel.position))
            contentY = Math.round(panel.position)
    }

    objectName: "roadSlide"
    contentHeight: panel.roadGroup.height + panel.footerHeight
    pixelAligned: true
    onContentYChanged: {
        if (contentY !== Math.round(panel.position))
            panel.position = contentY
    }
    onMovementStarted: panel.touch()
    Component.onCompleted: follow()

    Connections {
        target: root.panel

        function onPositionChanged() { root.follow() }
    }
    MouseArea {
        anchors.fill: parent
        onPressed: root.panel.touch()
    }
    Repeater {
        model: root.panel.roadGroup.parts

        Lazy {
            id: place

            required property int index
            required property SingleHomeGroup panel

            y: Math.round(panel.y)
            width: root.width
            height: panel.height
            active: index < root.panel.roadGroup.shownParts

            SingleHomeGroupLook {
                objectName: `part${place.index}`
                panel: place.panel
                number: place.index + 1
                viewTop: root.contentY - place.y
            }
        }
    }
    Picture {
        objectName: "roadEnd"
        y: root.contentHeight - height
        width: root.width
        height: Math.min(root.panel.footerHeight, 0.725 * width)
        visible: root.panel.roadGroup.parts.count > 0
        path: "Asset/HomeAsset/roadEnd.png"
        fillMode: Image.PreserveAspectCrop
        verticalAlignment: Image.AlignBottom
        asynchronous: true
    }
}
