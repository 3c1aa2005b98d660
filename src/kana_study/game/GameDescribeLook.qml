import QtQuick
import Sorvane.KanaStudy
import Sorvane.Shell
import Sorvane.Toolkit

Scrim {
    id: root

    required property GameDescribe panel

    objectName: "gameTips"
    color: Theme.skyPale

    Column {
        anchors.centerIn: parent
        width: startBtn.width
        spacing: 22 * Theme.dp

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 14 * Theme.dp

            Sample { text: "あ"; rotation: -7 }
            Sample { text: "ア"; y: -Theme.gap }
            Sample { text: "a"; rotation: 7 }
        }
        Rectangle {
            width: parent.width
            height: rules.height
            radius: Theme.largeRadius
            color: Theme.white

            Label {
                id: rules

                objectName: "rules"
                width: parent.width
                padding: 20 * Theme.dp
                text: Config.language.text("game.g")
                fontSizeMode: Text.FixedSize
                lineHeight: 1.1
            }
        }
        Column {
            spacing: Theme.gap

            CustomButton {
                id: startBtn

                objectName: "startBtn"
                buttonText: Config.language.text("game.e")
                onClicked: root.panel.start()
            }
            LinkLabel {
                objectName: "neverShowAgain"
                width: startBtn.width
                text: Config.language.text("game.f")
                onClicked: root.panel.startAndNeverShowAgain()
            }
        }
    }

    component Sample: TileFace {
        width: 80 * Theme.dp
        height: width
        antialiasing: true
    }
}
