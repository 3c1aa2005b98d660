import QtQuick
import QtQuick.Shapes
import Sorvane.Toolkit

// The tail of a speech bubble. Make it a child of the bubble.
Shape {
    id: root

    required property Rectangle bubble
    property real size: 10 * Theme.dp
    property bool pointsLeft: true
    // The tip is half way down, not at the foot.
    property bool isSymmetric: false

    readonly property real overlap: bubble.border.width / 2

    // It is drawn in a square of ten units.
    x: pointsLeft ? overlap - size : bubble.width - overlap
    y: (bubble.height - size) / 2
    width: 10
    height: 10
    scale: size / 10
    transformOrigin: Item.TopLeft

    ShapePath {
        strokeColor: root.bubble.border.color
        strokeWidth: root.bubble.border.width / root.scale
        joinStyle: ShapePath.RoundJoin
        fillColor: root.bubble.color

        PathSvg {
            path: root.isSymmetric ? (root.pointsLeft ? "M0 5 10 0 10 10Z" : "M0 0 10 5 0 10Z")
                                   : (root.pointsLeft ? "M10 0 0 10 10 10Z" : "M0 0 0 10 10 10Z")
        }
    }
    // Wipes the outline where the tail meets the bubble.
    ShapePath {
        strokeColor: root.bubble.color
        strokeWidth: (root.bubble.border.width + 1) / root.scale
        capStyle: ShapePath.FlatCap

        PathSvg { path: root.pointsLeft ? "M10 1V9" : "M0 1V9" }
    }
}
