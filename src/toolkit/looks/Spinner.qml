import QtQuick
import Sorvane.Toolkit

// Turns while something is awaited, and only while it can be seen.
Icon {
    id: root

    name: "loader-circle"
    color: Theme.sky
    size: 36 * Theme.dp

    NumberAnimation on rotation {
        running: root.visible
        from: 0
        to: 360
        duration: 900
        loops: Animation.Infinite
    }
}
