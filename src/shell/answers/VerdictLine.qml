import QtQuick
import Sorvane.Shell
import Sorvane.Toolkit

// A tick or a cross, and the words that go with it.
Row {
    id: root

    required property ResultBar bar
    property alias text: words.text
    property alias size: words.size

    readonly property color color: bar.isWrong ? "#C7302B" : "#43860F"

    visible: bar.isRight || bar.isWrong
    spacing: Theme.gap

    Icon {
        id: mark

        anchors.verticalCenter: parent.verticalCenter
        name: root.bar.isWrong ? "circle-x" : "circle-check"
        color: root.color
        size: 26 * Theme.dp
    }
    Label {
        id: words

        objectName: "verdict"
        width: root.width - mark.width - root.spacing
        height: 32 * Theme.dp
        size: Theme.titleSize
        color: root.color
        bold: true
    }
}
