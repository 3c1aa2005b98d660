pragma ComponentBehavior: Bound
import QtQuick
import Sorvane.Lessons
import Sorvane.Toolkit

TapArea {
    id: root
    required property TextRow panel
    property bool selected: false

    height: Math.max(Theme.touch, lines.height + 2 * Theme.gap)
    accessibleName: panel.sub
    Accessible.selected: selected
    onClicked: panel.tap()

    Rectangle {
        anchors.fill: parent
        radius: Theme.radius
        color: root.selected ? "#BCD9F7" : root.down ? Theme.skyPale : Theme.white
    }
    Column {
        id: lines
        anchors.centerIn: parent
        width: root.width - 2 * Theme.margin

        Repeater {
            model: root.panel.parts

            Label {
                required property var modelData

                width: lines.width
                text: modelData.text
                japanese: modelData.isJapanese
                bold: modelData.isJapanese
                size: modelData.isJapanese ? Theme.bodySize : Theme.smallSize
                color: modelData.isRomaji && !root.selected ? Theme.inkSoft : Theme.ink
                fontSizeMode: Text.FixedSize
                wrapMode: Text.Wrap
                Accessible.ignored: true
            }
        }
    }
}
