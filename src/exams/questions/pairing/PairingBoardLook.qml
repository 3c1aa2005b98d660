pragma ComponentBehavior: Bound

import QtQuick
import Sorvane.Exams

QuestionPage {
    id: root

    required property PairingBoard panel

    objectName: "board"
    heading: panel.examType

    Grid {
        objectName: "verbsGroup"
        anchors.horizontalCenter: parent.horizontalCenter
        // High enough for the verdict to leave most boards uncovered.
        y: 0.3 * (parent.height - height)
        columns: 2
        columnSpacing: 0.066 * root.pageWidth
        rowSpacing: 0.025 * root.height

        Repeater {
            model: root.panel.verbsGroup

            MatchButtonLook {
                width: 0.4 * root.pageWidth
                height: 0.075 * root.height
            }
        }
    }
}
