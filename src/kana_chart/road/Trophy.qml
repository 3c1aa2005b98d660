import QtQuick
import Sorvane.KanaChart
import Sorvane.Toolkit

// Stands in the place of a chapter test that is done, with the best rank on its cup.
Item {
    id: root

    required property HomeButton panel

    objectName: "edward"

    Picture {
        anchors.fill: parent
        path: root.panel.edward
    }
    Label {
        objectName: "levelLabel"
        y: 0.1 * root.height
        width: root.width
        height: 0.46 * root.height
        text: root.panel.levelLabel
        size: 0.31 * root.height
        color: "#9A5B00"
        japanese: true
        bold: true
        centered: true
    }
}
