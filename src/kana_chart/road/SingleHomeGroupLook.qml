pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Shapes
import Sorvane.KanaChart
import Sorvane.Toolkit

Item {
    id: root

    required property SingleHomeGroup panel
    property int number
    // How far down this part the visible stretch of the road begins.
    property real viewTop
    readonly property real trailWidth: panel.trailWidth

    Shape {
        Trail { tint: root.panel.topColor; strength: 0.1; strokeWidth: root.trailWidth; path: root.panel.trail }
        Trail {
            tint: root.panel.topColor
            strength: 0.26
            strokeWidth: root.trailWidth
            path: root.panel.walkedTrail
        }
        // Painting in software repaints a shape only within the bounds of its paths, which leave out the width
        // of their strokes, so a scrolled road would leave strips of its edges behind. This path, which draws
        // nothing, holds the whole trail: the part and the next heading, into which the trail runs.
        ShapePath {
            strokeColor: "transparent"
            fillColor: "transparent"

            PathSvg { path: `M 0 0 H ${root.width} V ${root.height + 2 * root.trailWidth} H 0 Z` }
        }
    }
    Picture {
        x: Math.round(root.width * (root.panel.swingsLeft ? 0.19 : 0.81) - width / 2)
        y: Math.round(Math.min(0.9 * Stage.height, root.height - 0.015 * Stage.height)) - height
        width: Math.round(Math.min(0.3 * Stage.width, 0.19 * Stage.height))
        height: width
        visible: root.panel.mascot !== null
        path: root.panel.landmark
        asynchronous: true
    }
    PartHeading {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 0.025 * Stage.height
        width: Math.min(root.width - 2 * Theme.margin, 440 * Theme.dp)
        height: 0.11 * Stage.height
        panel: root.panel
        number: root.number
    }
    Lazy {
        active: root.panel.mascot !== null

        Item {
            HomeImgLook { panel: root.panel.mascot }
        }
    }
    Repeater {
        model: root.panel.btnGroup

        HomeButtonLook { isInView: y > root.viewTop && y < root.viewTop + Stage.height }
    }

    component Trail: ShapePath {
        property color tint
        property real strength
        property alias path: curve.path

        strokeColor: Qt.tint(Theme.white, Qt.alpha(tint, strength))
        fillColor: "transparent"
        capStyle: ShapePath.RoundCap
        joinStyle: ShapePath.RoundJoin

        PathSvg { id: curve }
    }
}
