import QtQuick
import QtQuick.Layouts
import Sorvane.KanaStudy
import Sorvane.Shell
import Sorvane.Toolkit

DialogCard {
    id: root

    required property MorePhoneticGroup panel

    objectName: "morePhonetic"
    onTapped: panel.close()

    TapArea {
        id: header

        objectName: "header"
        Layout.fillWidth: true
        implicitHeight: 100 * Theme.dp
        accessibleName: root.panel.pSub
        onClicked: root.panel.playWord()

        Label {
            id: word

            objectName: "eSub"
            x: 36 * Theme.dp
            width: header.width - 2 * x
            height: 72 * Theme.dp
            text: root.panel.eSub
            textFormat: Text.StyledText
            wrapMode: Text.NoWrap
            size: Math.round(48 * Theme.dp)
            minimumPixelSize: Theme.smallSize
            opacity: header.down ? 0.6 : 1
            japanese: true
            centered: true
            Accessible.ignored: true
        }
        Label {
            objectName: "pSub"
            anchors { left: word.left; right: word.right; top: word.bottom; bottom: header.bottom }
            text: root.panel.pSub
            color: Theme.inkSoft
            centered: true
        }
        Arrow {
            objectName: "leftBtn"
            x: -14 * Theme.dp
            visible: root.panel.leftBtn
            icon: "chevron-left"
            accessibleName: Config.language.text("study.previous")
            onClicked: root.panel.showPrevious()
        }
        Arrow {
            objectName: "rightBtn"
            x: header.width - width + 14 * Theme.dp
            visible: root.panel.rightBtn
            icon: "chevron-right"
            accessibleName: Config.language.text("study.next")
            onClicked: root.panel.showNext()
        }
    }
    Label {
        objectName: "cSub"
        Layout.fillWidth: true
        Layout.preferredHeight: 52 * Theme.dp
        text: root.panel.cSub
        size: Theme.titleSize
        bold: true
        centered: true
    }
    RowLayout {
        spacing: Theme.gap

        WordFact {
            objectName: "written"
            Layout.fillWidth: true
            caption: root.panel.eSub2
            value: root.panel.eSub3
        }
        WordFact {
            objectName: "romaji"
            Layout.fillWidth: true
            caption: Config.language.text("kana.h")
            value: root.panel.pSub
        }
    }
    Flow {
        Layout.fillWidth: true
        visible: oneList.count + twoList.count > 0
        spacing: Theme.gap

        Repeater {
            id: oneList

            model: root.panel.oneList
            delegate: OnePhoneticRender {}
        }
        Repeater {
            id: twoList

            model: root.panel.twoList
            delegate: TwoPhoneticRender {}
        }
    }
    PanelView {
        Layout.fillWidth: true
        Layout.preferredHeight: root.panel.controlPhonetic.height
        panel: root.panel.controlPhonetic
    }
    PressButton {
        objectName: "close"
        Layout.fillWidth: true
        text: Config.language.text("kana.i")
        quiet: true
        onClicked: root.panel.close()
    }

    component Arrow: IconButton {
        y: 14 * Theme.dp
        width: 44 * Theme.dp
        height: width
        color: Theme.skyDeep
        discColor: Theme.skyPale
    }
}
