import QtQuick
import Sorvane.Exams
import Sorvane.Toolkit

PressButton {
    id: root

    required property FillWordButton panel

    readonly property bool isWrong: panel.state === FillWordButton.WrongSelect

    objectName: "field"
    quiet: true
    edgeColor: {
        switch (root.panel.state) {
        case FillWordButton.Disable: return "#E2E0E3"
        case FillWordButton.Select: return "#9BD5FB"
        case FillWordButton.WrongSelect: return "#FF0000"
        case FillWordButton.RightSelect: return "#DEFDB9"
        default: return "#E9E9E9"
        }
    }
    text: isWrong ? "" : panel.showsTip ? panel.rightStr : panel.resultTxt
    textColor: panel.showsTip ? Theme.skyDeep : panel.state === FillWordButton.RightSelect ? Theme.leaf : Theme.ink
    textSize: Theme.titleSize
    onClicked: root.panel.tap()

    Row {
        id: endGroup

        objectName: "endGroup"
        anchors.fill: parent
        anchors.leftMargin: Theme.gap
        anchors.rightMargin: Theme.gap
        visible: root.isWrong

        Label {
            objectName: "endTxt"
            width: endGroup.width / 2
            height: endGroup.height
            text: root.panel.resultTxt
            color: Theme.coral
            font.strikeout: true
            wrapMode: Text.Wrap
            centered: true
        }
        Label {
            width: endGroup.width / 2
            height: endGroup.height
            text: root.panel.rightStr
            bold: true
            centered: true
        }
    }
}
