pragma ComponentBehavior: Bound

import QtQuick
import Sorvane.KanaStudy
import Sorvane.Shell
import Sorvane.Toolkit

Sheet {
    id: root

    required property LearnKana panel
    readonly property real columnWidth: Math.min(Config.nScreenWidth, width - 2 * Theme.margin)

    objectName: "learnKana"
    title: panel.title
    onCloseTapped: panel.close()

    Rectangle {
        id: strip

        y: Theme.barHeight
        width: root.width
        height: 86 * Theme.dp
        color: Theme.white

        Flickable {
            objectName: "kanaList"
            anchors.centerIn: parent
            width: Math.min(contentWidth, strip.width)
            height: strip.height
            contentWidth: row.width
            flickableDirection: Flickable.AutoFlickIfNeeded

            Row {
                id: row

                padding: 11 * Theme.dp
                spacing: Theme.gap

                Repeater {
                    model: root.panel.kanaList

                    KanaListRender {
                        selected: index === root.panel.selectedIndex
                        onClicked: root.panel.tapKana(index)
                    }
                }
            }
        }
    }
    CustomScrollerSkin {
        id: uiScroller

        objectName: "uiScroller"
        anchors { left: parent.left; right: parent.right; top: strip.bottom; bottom: tests.top }
        contentHeight: member.height + 2 * member.y

        MemberKanaLook {
            id: member

            x: (root.width - width) / 2
            y: 12 * Theme.dp
            width: root.columnWidth
            panel: root.panel.member
        }
        Connections {
            target: root.panel

            function onSelectedIndexChanged() { uiScroller.contentY = 0 }
        }
    }
    Rectangle {
        id: tests

        anchors.bottom: parent.bottom
        width: root.width
        height: 78 * Theme.dp
        color: Theme.white

        NewButton {
            id: examOne

            objectName: "examOne"
            x: member.x
            anchors.verticalCenter: parent.verticalCenter
            width: (root.columnWidth - 12 * Theme.dp) / 2
            visible: root.panel.examOne
            icon: "circle-check"
            buttonText: Config.language.text("kana.j")
            onClickNewButton: root.panel.openChoiceTest()
        }
        NewButton {
            objectName: "examTwo"
            x: member.x + member.width - width
            anchors.verticalCenter: parent.verticalCenter
            width: examOne.width
            color: Theme.leaf
            icon: "pen-line"
            buttonText: Config.language.text("kana.k")
            onClickNewButton: root.panel.openWritingTest()
        }
    }
    Edge { anchors.top: strip.bottom }
    Edge { anchors.bottom: tests.top }

    component Edge: Rectangle {
        width: parent.width
        height: Theme.hairline
        color: Theme.line
    }
}
