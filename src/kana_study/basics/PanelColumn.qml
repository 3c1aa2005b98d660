pragma ComponentBehavior: Bound

import QtQuick
import Sorvane.Toolkit

// Panels one under the other, each as wide as this and as high as its look asks.
Column {
    id: root

    property alias panels: repeater.model

    Repeater {
        id: repeater

        PanelView {
            required panel

            width: root.width
        }
    }
}
