pragma ComponentBehavior: Bound

import QtQuick
import Sorvane.Shell
import Sorvane.Toolkit

TapArea {
    id: root

    required property HomePageRender panel

    accessibleName: `${panel.heading} ${panel.subject}`
    onClicked: panel.tap()

    Rectangle {
        id: card

        x: (root.width - width) / 2
        y: Math.round(0.05 * root.height)
        width: root.width - 2 * Math.round(0.05 * root.height)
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

            x: 11 * Theme.dp
            y: picture.y + picture.height + 4 * Theme.dp
            width: card.width - 2 * x
            height: 20 * Theme.dp
            text: root.panel.heading
            size: Theme.captionSize
            color: Theme.skyDeep
            bold: true
            Accessible.ignored: true
        }
        Label {
            anchors { left: heading.left; right: heading.right; top: heading.bottom; bottom: card.bottom }
            anchors.bottomMargin: 4 * Theme.dp
            text: root.panel.subject
            size: Theme.smallSize
            verticalAlignment: Text.AlignTop
            bold: true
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
                Spinner {
                    objectName: "playState"
                    anchors.centerIn: parent
                    visible: root.panel.playState
                    size: 20 * Theme.dp
                }
            }
        }
    }
}
