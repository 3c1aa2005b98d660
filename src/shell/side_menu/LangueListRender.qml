import QtQuick
import Sorvane.Toolkit

// A row of the mother-language chooser.
TapArea {
    id: root

    property string text
    property bool selected

    implicitHeight: 56 * Theme.dp
    accessibleName: text
    Accessible.role: Accessible.RadioButton
    Accessible.checked: selected

    Rectangle {
        anchors.fill: parent
        radius: Theme.radius
        color: root.selected ? "#4EBCF1" : "#FBFAF8"
        border.width: root.selected ? 0 : Theme.hairline
        border.color: Theme.line
    }
    Label {
        id: sub

        anchors { fill: parent; leftMargin: 20 * Theme.dp; rightMargin: Theme.touch }
        text: root.text
        size: Theme.titleSize
        color: root.selected ? "#F8FCFE" : "#A5A3A4"
        bold: true
        Accessible.ignored: true
    }
    Icon {
        anchors { right: parent.right; rightMargin: Theme.margin; verticalCenter: parent.verticalCenter }
        visible: root.selected
        name: "check"
        color: sub.color
    }
}
