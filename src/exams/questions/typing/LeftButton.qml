import QtQuick
import Sorvane.Toolkit

// A box that holds one label.
Rectangle {
    property alias labelStr: label.text

    radius: Theme.radius
    color: Theme.skyPale

    Label {
        id: label

        anchors.fill: parent
        anchors.margins: Theme.gap / 2
        bold: true
        centered: true
    }
}
