pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Sorvane.KanaChart
import Sorvane.Toolkit

Item {
    id: root

    required property HomeShowTip panel
    readonly property bool isTask: panel.layout === HomeShowTip.ImgList
    readonly property bool isDouble: panel.layout === HomeShowTip.Double
    readonly property real pointX: panel.tipX + panel.pointerHeight
    readonly property color fill: panel.isGreyed ? "#F7F7F7" : panel.backColor
    readonly property color edge: panel.isGreyed || panel.layout === HomeShowTip.Disable ? "#F7F7F7" : panel.backColor
    readonly property color ink: panel.isGreyed ? "#B3B3B3" : Theme.white

    transform: Scale {
        origin { x: root.pointX; y: root.panel.y }
        xScale: root.panel.zoom
        yScale: root.panel.zoom
    }

    Rectangle {
        objectName: "tipFrame"
        anchors { fill: card; margins: -Theme.hairline; bottomMargin: -4 * Theme.dp }
        radius: card.radius + Theme.hairline
        color: root.edge
    }
    Rectangle {
        x: root.pointX - width / 2
        y: card.y - height / 2 + radius
        width: Math.SQRT2 * root.panel.pointerHeight + 2 * radius
        height: width
        radius: 3
        rotation: 45
        color: root.fill
        border { width: Theme.hairline; color: root.edge }
    }
    Scrim {
        id: card

        readonly property real padding: 0.035 * Stage.width

        objectName: "showTip"
        x: Math.max(Theme.margin, Math.min(root.pointX - width / 2, root.width - width - Theme.margin))
        y: root.panel.y + root.panel.pointerHeight
        width: root.isDouble ? Math.min(root.width - 2 * Theme.margin, 440 * Theme.dp) : 0.74 * root.width
        height: root.panel.showHeight - root.panel.pointerHeight
        radius: Theme.largeRadius
        color: root.fill

        ColumnLayout {
            anchors { fill: parent; margins: card.padding; topMargin: 0.6 * card.padding }
            spacing: 0.5 * card.padding

            TipTitles {
                Layout.fillWidth: true
                Layout.fillHeight: true
                panel: root.panel
                color: root.ink
            }
            Row {
                id: buttons

                Layout.fillWidth: true
                Layout.preferredHeight: (root.isDouble ? 0.135 : 0.115) * Stage.width
                visible: !root.isTask
                spacing: 0.7 * card.padding

                ChooseButtonLook {
                    objectName: root.isDouble ? "doubleBtnOne" : "singleBtnOne"
                    width: root.isDouble ? (buttons.width - buttons.spacing) / 2 : buttons.width
                    height: buttons.height
                    panel: root.panel.btnOne
                    labelColr: root.panel.isGreyed ? root.ink : root.fill
                }
                ChooseButtonLook {
                    objectName: "doubleBtnTwo"
                    width: (buttons.width - buttons.spacing) / 2
                    height: buttons.height
                    visible: root.isDouble
                    panel: root.panel.btnTwo
                    labelColr: root.panel.isGreyed ? root.ink : root.fill
                }
            }
            Column {
                id: doList

                objectName: "doList"
                Layout.fillWidth: true
                Layout.preferredHeight: root.panel.doListHeight
                visible: root.isTask

                Repeater {
                    model: root.panel.doList

                    ToDoListRender {
                        required property string modelData

                        width: doList.width
                        height: root.panel.doListHeight / root.panel.doList.length
                        text: modelData
                        boxColor: root.fill
                    }
                }
            }
        }
    }
}
