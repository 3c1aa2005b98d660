import Sorvane.Shell
import Sorvane.Toolkit

// The close glyph in the area that takes its tap.
TapArea {
    id: root

    property alias color: glyph.color

    objectName: "close"
    implicitWidth: Theme.touch
    implicitHeight: Theme.touch
    accessibleName: Config.language.text("access.close")

    CloseBtn {
        id: glyph

        anchors.centerIn: parent
        opacity: root.down ? 0.6 : 1
    }
}
