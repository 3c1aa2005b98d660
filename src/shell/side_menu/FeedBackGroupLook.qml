import QtQuick
import QtQuick.Layouts
import Sorvane.Shell
import Sorvane.Toolkit

Sheet {
    id: root

    required property FeedBackGroup panel

    objectName: "feeBack"
    title: Config.language.text("feed.a")
    onTapped: panel.stopTyping()
    onCloseTapped: panel.close()

    Connections {
        function onFocusTaken() { root.forceActiveFocus(); }

        target: root.panel
    }
    Scrim {
        id: typeGroup

        objectName: "typeGroup"
        anchors.horizontalCenter: parent.horizontalCenter
        y: root.panel.typeGroup.y
        width: Config.nScreenWidth
        height: root.panel.typeGroupHeight
        color: root.color

        ColumnLayout {
            anchors { fill: parent; margins: Theme.margin }
            spacing: 12 * Theme.dp

            LineInput {
                objectName: "nameTxt"
                Layout.fillWidth: true
                placeholder: Config.language.text("feed.b")
                text: root.panel.nameTxt
                onTextChanged: root.panel.nameTxt = text
            }
            LineInput {
                objectName: "email"
                Layout.fillWidth: true
                placeholder: Config.language.text("feed.c")
                inputMethodHints: Qt.ImhEmailCharactersOnly
                text: root.panel.email
                onTextChanged: root.panel.email = text
            }
            InputFrame {
                id: questionFrame

                Layout.fillWidth: true
                Layout.fillHeight: true
                placeholder: Config.language.text("feed.question")
                active: question.activeFocus
                empty: question.length === 0

                CustomScrollerSkin {
                    id: scroller

                    anchors { fill: parent; margins: questionFrame.border.width }
                    contentHeight: question.height
                    contentY: Math.max(0, question.cursorRectangle.bottom + question.padding - height)

                    TextEdit {
                        id: question

                        objectName: "questionStr"
                        width: scroller.width
                        height: Math.max(implicitHeight, scroller.height)
                        padding: questionFrame.padding - questionFrame.border.width
                        text: root.panel.questionStr
                        textFormat: TextEdit.PlainText
                        wrapMode: TextEdit.Wrap
                        color: Theme.ink
                        selectionColor: Theme.sky
                        font { family: Theme.textFamily; pixelSize: Theme.bodySize }
                        activeFocusOnTab: true
                        Accessible.name: questionFrame.placeholder
                        onTextChanged: root.panel.questionStr = text
                        onActiveFocusChanged: if (activeFocus) root.panel.lift()
                    }
                }
            }
            SureButton {
                objectName: "submit"
                Layout.fillWidth: true
                text: Config.language.text("feed.d")
                onClicked: root.panel.submit()
            }
        }
    }
    LinkLabel {
        objectName: "useBtn"
        anchors { top: typeGroup.bottom; horizontalCenter: parent.horizontalCenter }
        visible: root.panel.hasLinks
        text: Config.language.text("feed.h")
        onClicked: root.panel.openQuestions()
    }
}
