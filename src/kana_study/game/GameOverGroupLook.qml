import QtQuick
import QtQuick.Layouts
import Sorvane.KanaStudy
import Sorvane.Shell
import Sorvane.Toolkit

DialogCard {
    id: root

    required property GameOverGroup panel

    objectName: "gameOverGroup"

    Picture {
        objectName: "resultImg"
        Layout.fillWidth: true
        Layout.preferredHeight: 100 * Theme.dp
        path: root.panel.resultImg
        asynchronous: true
    }
    Label {
        objectName: "resultLabel"
        Layout.fillWidth: true
        Layout.bottomMargin: Theme.gap
        text: root.panel.resultLabel
        size: root.panel.flawless ? Theme.titleSize : Theme.bodySize
        fontSizeMode: Text.FixedSize
        lineHeight: 1.15
        bold: true
        centered: true
    }
    PressButton {
        objectName: "continueLearn"
        Layout.fillWidth: true
        text: Config.language.text("game.h")
        quiet: !root.panel.flawless
        onClicked: root.panel.continueLearn()
    }
    PressButton {
        objectName: "playAgain"
        Layout.fillWidth: true
        text: Config.language.text("game.i")
        quiet: root.panel.flawless
        onClicked: root.panel.playAgain()
    }
}
