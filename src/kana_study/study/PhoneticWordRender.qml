import QtQuick
import Sorvane.Shell
import Sorvane.Toolkit

// One example word: a tap opens it, and a tap on its sound icon only plays it.
TapArea {
    id: root

    required property int index
    required property var modelData

    signal soundTapped

    objectName: `word${index}`
    height: 68 * Theme.dp
    accessibleName: `${modelData.word} ${modelData.cSub}`
    opacity: down ? 0.6 : 1

    Rectangle {
        width: root.width
        height: Theme.hairline
        visible: root.index > 0
        color: Theme.line
    }
    Label {
        id: word

        objectName: "eSub"
        y: 6 * Theme.dp
        width: 0.46 * root.width
        height: 36 * Theme.dp
        text: root.modelData.eSub
        textFormat: Text.StyledText
        wrapMode: Text.NoWrap
        size: Math.round(24 * Theme.dp)
        japanese: true
        Accessible.ignored: true
    }
    Label {
        objectName: "pSub"
        anchors { left: word.left; right: word.right; top: word.bottom }
        text: root.modelData.pSub
        size: Theme.captionSize
        color: Theme.inkSoft
        Accessible.ignored: true
    }
    Label {
        objectName: "cSub"
        anchors { left: word.right; right: moreBtn.left; top: root.top; bottom: root.bottom; margins: Theme.gap }
        text: root.modelData.cSub
        size: Theme.smallSize
        horizontalAlignment: Text.AlignRight
        Accessible.ignored: true
    }
    IconButton {
        id: moreBtn

        objectName: "moreBtn"
        anchors { right: root.right; verticalCenter: root.verticalCenter }
        width: 44 * Theme.dp
        height: width
        icon: "volume-2"
        iconSize: 22 * Theme.dp
        color: Theme.skyDeep
        discColor: Theme.skyPale
        accessibleName: Config.language.text("study.listen")
        onClicked: root.soundTapped()
    }
}
