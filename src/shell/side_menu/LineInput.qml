import QtQuick
import Sorvane.Shell
import Sorvane.Toolkit

// An input of one line.
InputFrame {
    id: root

    property alias text: input.text
    property alias inputMethodHints: input.inputMethodHints

    active: input.activeFocus
    empty: input.length === 0

    TextInput {
        id: input

        anchors.fill: parent
        leftPadding: root.padding
        rightPadding: root.padding
        clip: true
        maximumLength: 0x7FFFFFFF
        verticalAlignment: TextInput.AlignVCenter
        color: Theme.ink
        selectionColor: Theme.sky
        font { family: Theme.textFamily; pixelSize: Theme.bodySize }
        activeFocusOnTab: true
        Accessible.name: root.placeholder
    }
}
