pragma ComponentBehavior: Bound

import QtQuick
import Sorvane.KanaStudy
import Sorvane.Toolkit

TapArea {
    id: root

    required property TitleSingleGroup panel

    objectName: "cell"
    implicitWidth: panel.width
    implicitHeight: panel.height || labels.height + (panel.backRect ? 2 : 1) * panel._fontSize
    accessibleName: panel.word
    onClicked: panel.tap()
    Accessible.ignored: !panel.speaks

    Rectangle {
        anchors.fill: parent
        visible: root.panel.backRect || (root.panel.speaks && root.down)
        color: Theme.skyPale
    }
    Column {
        id: labels

        x: root.panel.centered ? (root.panel.width - width) / 2 : root.panel._fontSize
        anchors.verticalCenter: parent.verticalCenter
        width: Math.min(0.8 * root.panel.width, root.panel.width - (root.panel.centered ? 0 : root.panel._fontSize))

        Repeater {
            model: root.panel._group

            CellLabel {
                width: labels.width
                maxHeight: root.panel.maxLabelHeight
                centered: root.panel.centered
            }
        }
    }
    Lazy {
        width: 0.3 * root.height
        height: width
        active: root.panel.marked

        Picture {
            objectName: "soundMark"
            path: "Asset/sound.png"
        }
    }
}
