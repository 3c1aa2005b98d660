import QtQuick
import Sorvane.KanaStudy
import Sorvane.Toolkit

TapArea {
    id: root

    required property WordBtn panel
    readonly property bool bubbleAtRight: panel.state === WordBtn.Right
    readonly property real margin: 0.05 * width

    objectName: "wordBtn"
    implicitHeight: bubble.height
    accessibleName: `${panel.eSub} ${panel.cSub}`
    onClicked: panel.tap()

    Rectangle {
        id: soundBtn

        x: root.bubbleAtRight ? root.margin : root.width - root.margin - width
        anchors.verticalCenter: parent.verticalCenter
        width: 44 * Theme.dp
        height: width
        radius: width / 2
        color: !root.panel.hasSound ? Theme.line : root.down ? Theme.skyDeep : Theme.skyPale

        Icon {
            anchors.centerIn: parent
            name: root.panel.hasSound ? "volume-2" : "message-circle"
            size: 22 * Theme.dp
            color: !root.panel.hasSound ? Theme.inkSoft : root.down ? Theme.white : Theme.skyDeep
        }
    }
    WordTexts {
        id: bubble

        x: root.bubbleAtRight ? root.width - root.margin - width : root.margin
        width: root.width - 2 * root.margin - soundBtn.width - Theme.margin
        word: root.panel
        color: root.down ? Theme.skyPale : Theme.white

        BubbleTail { bubble: bubble; pointsLeft: root.bubbleAtRight }
    }
}
