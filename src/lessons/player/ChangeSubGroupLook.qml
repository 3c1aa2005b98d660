pragma ComponentBehavior: Bound
import QtQuick
import Sorvane.Lessons
import Sorvane.Shell
import Sorvane.Toolkit

Row {
    id: root
    required property ChangeSubGroup panel

    spacing: Theme.gap

    ModeButton { objectName: "cBtn"; mode: 0; text: Config.language.text("lesson.mode.translation") }
    ModeButton { objectName: "cjBtn"; mode: 1; text: Config.language.text("lesson.mode.both") }
    ModeButton { objectName: "jBtn"; mode: 2; text: Config.language.text("lesson.mode.japanese") }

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
