import QtQuick
import QtQuick.Layouts
import Sorvane.KanaStudy
import Sorvane.Shell as Shell
import Sorvane.Toolkit

DialogCard {
    id: root

    required property GameTips panel

    objectName: "wrongBack"
    onTapped: panel.close()

    Line {
        text: Shell.Config.language.text("matchGame.tipTitle")
        size: Math.round(root.panel.titleSize)
        color: Theme.coral
        bold: true
    }
    Line {
        text: root.panel.faces
        size: Math.round(36 * Theme.dp)
        japanese: true
    }
    Line {
        objectName: "explain"
        Layout.bottomMargin: Theme.gap
        text: root.panel.explain
        size: root.panel.hasMemoryTip ? Theme.bodySize : Math.round(36 * Theme.dp)
        japanese: !root.panel.hasMemoryTip
        centered: !root.panel.hasMemoryTip
    }
    Picture {
        objectName: "explainImg"
        Layout.fillWidth: true
        Layout.preferredHeight: 230 * Theme.dp
        visible: path !== ""
        path: root.panel.explainImg
    }
    SureButton {
        Layout.fillWidth: true
        text: Shell.Config.language.text("matchGame.gotIt")
        onCloseShopTips: root.panel.close()
    }

    component Line: Label {
        Layout.fillWidth: true
        visible: text !== ""
        fontSizeMode: Text.FixedSize
        centered: true
    }
}
