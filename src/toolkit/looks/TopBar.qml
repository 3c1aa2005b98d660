import QtQuick
import Sorvane.Toolkit

// The bar at the top of a screen: a title between the controls at its two ends.
Scrim {
    id: root

    property alias title: titleLabel.text
    property alias japanese: titleLabel.japanese
    property alias leading: leading.data
    property alias trailing: trailing.data

    implicitHeight: Theme.barHeight
    color: Theme.sky

    Row {
        id: leading

        x: Theme.gap / 2
        anchors.verticalCenter: parent.verticalCenter
    }
    Label {
        id: titleLabel

        objectName: "titleLabel"
        anchors.fill: parent
        anchors.margins: Theme.gap / 2
        anchors.leftMargin: Math.max(leading.width, trailing.width) + Theme.gap
        anchors.rightMargin: anchors.leftMargin
        size: Theme.titleSize
        color: Theme.white
        bold: true
        centered: true
    }
    Row {
        id: trailing

        anchors.right: parent.right
        anchors.rightMargin: Theme.gap / 2
        anchors.verticalCenter: parent.verticalCenter
    }
}
