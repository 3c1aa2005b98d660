pragma ComponentBehavior: Bound

import QtQuick
import Sorvane.Toolkit

Item {
    id: root

    required property Navigator panel

    Repeater {
        model: root.panel.views

        PanelView {
            required panel
            required property int index

            x: index === root.panel.views.count - 1 ? root.panel.offset * root.width : 0
            width: root.width
            height: root.height
        }
    }
}
