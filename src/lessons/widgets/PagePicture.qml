import QtQuick
import Sorvane.Toolkit

// A page's picture with rounded corners, as large as fits, on a white ground.
Picture {
    id: root

    Item {
        anchors.centerIn: parent
        width: Math.ceil(root.paintedWidth)
        height: Math.ceil(root.paintedHeight)

        RoundedCorners {}
    }
}
