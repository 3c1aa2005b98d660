import QtQuick
import Sorvane.Toolkit

// A ground that keeps touches from whatever lies beneath it.
Rectangle {
    id: root

    signal tapped

    color: Theme.scrim

    MouseArea {
        anchors.fill: parent
        preventStealing: true
        onClicked: root.tapped()
        onWheel: wheel => wheel.accepted = true
    }
}
