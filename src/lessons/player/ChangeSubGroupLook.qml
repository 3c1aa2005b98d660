pragma ComponentBehavior: Bound
import QtQuick
import Sorvane.Lessons
import Sorvane.Shell
import Sorvane.Toolkit

// A card of its own, since it floats over the subtitles.
Rectangle {
    id: root
    required property ChangeSubGroup panel

    implicitWidth: modes.width + 2 * Theme.gap
    implicitHeight: modes.height + 2 * Theme.gap
    radius: height / 2
    color: Theme.white
    border { width: Theme.hairline; color: Theme.line }

    // Its shadow lifts it off the lines beneath.
    Rectangle {
        anchors { fill: parent; topMargin: 3 * Theme.dp; bottomMargin: -3 * Theme.dp }
        z: -1
        radius: root.radius
        color: Theme.shade
    }
    // Taps between the buttons stay on the card.
    MouseArea { anchors.fill: parent }

    Row {
        id: modes
        anchors.centerIn: parent
        spacing: Theme.gap

        ModeButton { objectName: "cBtn"; mode: 0; text: Config.language.text("lesson.mode.translation") }
        ModeButton { objectName: "cjBtn"; mode: 1; text: Config.language.text("lesson.mode.both") }
        ModeButton { objectName: "jBtn"; mode: 2; text: Config.language.text("lesson.mode.japanese") }
    }

    component ModeButton: TapArea {
        id: button
        property int mode
        property alias text: label.text
        readonly property bool highlighted: root.panel.highlighted === mode

        width: 72 * Theme.dp
        height: width
        accessibleName: text
        Accessible.selected: highlighted
        onClicked: root.panel.choose(mode)

        Rectangle {
            anchors.fill: parent
            radius: width / 2
            color: button.highlighted ? Theme.skyDeep : Theme.white
            border { width: 2 * Theme.hairline; color: Theme.skyDeep }
        }
        Label {
            id: label
            anchors { fill: parent; margins: Theme.gap }
            size: Theme.captionSize
            color: button.highlighted ? Theme.white : Theme.skyDeep
            centered: true
            Accessible.ignored: true
        }
    }
}
