import QtQuick
import Sorvane.KanaStudy
import Sorvane.Toolkit

Item {
    id: root

    required property CustomTitleGroup panel

    objectName: "table"
    implicitHeight: frame.height

    Rectangle {
        id: frame

        anchors.horizontalCenter: parent.horizontalCenter
        width: root.panel.gridWidth
        height: tableGroup.height
        color: Theme.white

        PanelColumn {
            id: tableGroup

            width: frame.width
            panels: root.panel.tableGroup
            onHeightChanged: root.panel.rowsLaidOut(height)
        }
        Repeater {
            model: root.panel.lineGroup

            CustomLineLook {}
        }
        RoundedCorners {
            radius: outline.radius
            ground: Theme.paper
        }
        Rectangle {
            id: outline

            anchors.fill: parent
            radius: Theme.gap
            color: "transparent"
            border.width: Theme.hairline
            border.color: "#CCCCCC"
        }
    }
}
