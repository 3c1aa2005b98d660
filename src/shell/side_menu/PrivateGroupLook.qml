pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Sorvane.Shell
import Sorvane.Toolkit

Item {
    id: root

    required property PrivateGroup panel

    DialogCard {
        objectName: "agreementPrompt"
        anchors.fill: parent
        visible: !root.panel.showGroup
        picture: root.panel.url
        title: Config.language.text("agreement.title")
        message: Config.language.text("agreement.message")

        Column {
            Layout.fillWidth: true
            Layout.topMargin: -Theme.margin

            LinkLabel {
                objectName: "useBtn"
                width: parent.width
                text: Config.language.text("feed.f")
                onClicked: root.panel.openUserAgreement()
            }
            LinkLabel {
                objectName: "privateBtn"
                width: parent.width
                text: Config.language.text("feed.g")
                onClicked: root.panel.openPrivacyPolicy()
            }
        }
        PressButton {
            objectName: "sureBtn"
            Layout.fillWidth: true
            text: Config.language.text("agreement.agree")
            onClicked: root.panel.agree()
        }
        PressButton {
            objectName: "cancelBtn"
            Layout.fillWidth: true
            text: Config.language.text("agreement.refuse")
            quiet: true
            onClicked: root.panel.refuse()
        }
    }
    Lazy {
        anchors.fill: parent
        active: root.panel.showGroup

        Sheet {
            objectName: "showGroup"
            title: root.panel.title
            onCloseTapped: root.panel.closeText()

            CustomScrollerSkin {
                anchors { fill: parent; topMargin: Theme.barHeight }
                contentHeight: text.height

                Label {
                    id: text

                    objectName: "agreementText"
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: Config.nScreenWidth
                    padding: 20 * Theme.dp
                    text: root.panel.text
                    font.family: root.panel.textFamily
                    size: Theme.smallSize
                    fontSizeMode: Text.FixedSize
                    wrapMode: Text.Wrap
                    lineHeight: 1.15
                }
            }
        }
    }
}
