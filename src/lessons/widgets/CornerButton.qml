import QtQuick
import Sorvane.Toolkit

// A button that floats in the upper right corner of a picture.
IconButton {
    z: 1
    anchors { right: parent.right; top: parent.top; margins: Theme.gap / 2 }
    implicitWidth: 44 * Theme.dp
    implicitHeight: implicitWidth
    iconSize: 22 * Theme.dp
    color: Theme.skyDeep
    discColor: Qt.alpha(Theme.white, 0.85)
}
