import QtQuick
import Sorvane.Exams
import Sorvane.Toolkit

Item {
    id: root

    required property FillVerbsButton panel

    LeftButton {
        id: pronoun

        objectName: "leftStr"
        width: 0.22 * root.width
        height: root.height
        labelStr: root.panel.leftStr
    }
    FillWordButtonLook {
        anchors.fill: parent
        anchors.leftMargin: pronoun.width + Theme.gap
        panel: root.panel
        accessibleName: pronoun.labelStr + " " + text
    }
}
