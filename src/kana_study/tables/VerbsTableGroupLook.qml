import QtQuick
import Sorvane.KanaStudy
import Sorvane.Toolkit

Item {
    id: root

    required property VerbsTableGroup panel

    objectName: "verbsTable"
    implicitHeight: topVerb.height + titleGroup.height

    Rectangle {
        anchors.fill: topVerb
        anchors.bottomMargin: -radius
        radius: Theme.radius
        color: Theme.white
    }
    TitleSingleGroupLook {
        id: topVerb

        objectName: "topVerb"
        x: titleGroup.x
        panel: root.panel.topVerb
    }
    Rectangle {
        id: titleGroup

        anchors { horizontalCenter: parent.horizontalCenter; top: topVerb.bottom }
        width: root.panel.gridWidth
        height: root.panel.gridHeight
        color: Theme.white

        Repeater {
            model: root.panel.titleGroup

            TitleSingleGroupLook {
                x: panel.x
                y: panel.y
            }
        }
        Repeater {
            model: root.panel.lineGroup

            CustomLineLook {}
        }
    }
}
