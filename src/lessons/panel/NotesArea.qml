import QtQuick
import Sorvane.Lessons
import Sorvane.Shell
import Sorvane.Toolkit

// A lesson's notes, plain or rich.
Item {
    id: root
    required property MoreClassMessage panel

    objectName: "classMessage"

    CustomScrollerSkin {
        anchors.fill: parent
        contentHeight: notes.height + 2 * Theme.margin

        Label {
            id: notes
            readonly property bool isRich: root.panel.keyLabel !== ""

            objectName: isRich ? "keyLabel" : "normalLabel"
            x: Theme.margin
            y: isRich ? Theme.margin : 0
            width: root.width - 2 * x
            // Rich text leaves the line height out of its own.
            height: contentHeight
            textFormat: Text.RichText
            text: isRich ? root.panel.keyLabel : root.panel.normalLabel
            fontSizeMode: Text.FixedSize
            wrapMode: Text.Wrap
            lineHeight: 1.1
        }
    }
    EmptyNote {
        visible: notes.text === ""
        icon: "lightbulb"
        text: Config.language.text("lesson.panel.noNotes")
    }
}
