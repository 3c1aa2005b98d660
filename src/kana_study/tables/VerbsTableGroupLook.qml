import QtQuick
import Sorvane.KanaStudy
import Sorvane.Toolkit

Item {
    id: root

    required property VerbsTableGroup panel

    objectName: "verbsTable"
    implicitHeight: frame.height

    // The verb and its grid on one card, whose mask rounds the corners of both, as the basics table's does.
    Rectangle {
        id: frame

        anchors.horizontalCenter: parent.horizontalCenter
        width: root.panel.gridWidth
        height: topVerb.height + titleGroup.height
        color: Theme.white

        TitleSingleGroupLook {
            id: topVerb

            objectName: "topVerb"
            panel: root.panel.topVerb
        }
        Item {
            id: titleGroup

            y: topVerb.height
            width: root.panel.gridWidth
            height: root.panel.gridHeight
            // The outline draws the outer rules.
            clip: true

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
