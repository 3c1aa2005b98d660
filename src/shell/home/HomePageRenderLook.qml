pragma ComponentBehavior: Bound

import QtQuick
import Sorvane.Shell
import Sorvane.Toolkit

TapArea {
    id: root

    required property HomePageRender panel
    /// The title's box beneath the lesson number, which the grid gives every tile alike.
    required property real titleWidth
    required property real titleHeight

    accessibleName: `${panel.heading} ${panel.subject}`
    onClicked: panel.tap()

    Rectangle {
        id: card

        x: (root.width - width) / 2
        y: Math.round(0.05 * root.height)
        width: root.titleWidth + 2 * title.x
        height: 0.9 * root.height
        radius: Theme.radius
        color: Theme.white

        Picture {
            id: picture

            x: Math.round(5 * Theme.dp)
            y: x
            width: card.width - 2 * x
            height: Math.round(0.75 * width)
            path: root.panel.source
            asynchronous: true

            RoundedCorners { radius: card.radius - picture.x }
        }
        Label {
            id: heading

            anchors { left: title.left; right: title.right; bottom: title.top }
            height: 20 * Theme.dp
            text: root.panel.heading
            size: Theme.captionSize
            color: Theme.skyDeep
            bold: true
            Accessible.ignored: true
        }
        TileTitle {
            id: title

            objectName: "tileTitle"
            x: 11 * Theme.dp
            anchors { bottom: card.bottom; bottomMargin: 4 * Theme.dp }
            width: root.titleWidth
            height: root.titleHeight
            text: root.panel.subject
            verticalAlignment: Text.AlignTop
            Accessible.ignored: true
        }
        Rectangle {
            objectName: "topRect"
            width: card.width
            height: root.panel.topRect * root.height
            radius: card.radius
            color: Theme.shade
        }
        Lazy {
            anchors { top: picture.top; right: picture.right; margins: 6 * Theme.dp }
            width: 30 * Theme.dp
            height: width
            active: root.panel.playState || root.panel.topRect > 0

            Rectangle {
                radius: width / 2
                color: Theme.white

                Icon {
                    anchors.centerIn: parent
                    visible: !root.panel.playState
                    name: "download"
                    size: 17 * Theme.dp
                    color: Theme.inkSoft
                }
                // Made only while the lesson downloads, rather than hidden on every tile.
                Lazy {
                    anchors.centerIn: parent
                    width: Math.round(20 * Theme.dp)
                    height: width
                    active: root.panel.playState

                    Spinner {
                        objectName: "playState"
                        size: 20 * Theme.dp
                    }
                }
            }
        }
    }
}
