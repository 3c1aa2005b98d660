import QtQuick
import Sorvane.KanaChart
import Sorvane.Shell
import Sorvane.Toolkit

Scrim {
    id: root

    required property ProgressGroup panel

    objectName: "loading"
    color: Theme.white

    // The texts have the screen's width within its margins; the picture is narrower.
    Column {
        anchors.centerIn: parent
        width: root.width - 2 * Theme.margin
        spacing: Theme.gap
        opacity: root.panel.contentAlpha

        Picture {
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(root.width - 4 * Theme.margin, 340 * Theme.dp)
            height: 0.62 * width
            path: "Asset/HomeAsset/journey.png"
            asynchronous: true
        }
        Label {
            objectName: "frSub"
            width: parent.width
            topPadding: Theme.margin
            text: Config.language.text("progress.a")
            size: Theme.headlineSize
            japanese: true
            bold: true
            centered: true
        }
        Label {
            objectName: "cnSub"
            width: parent.width
            bottomPadding: 2 * Theme.margin
            text: Config.language.text("progress.b")
            color: Theme.inkSoft
            centered: true
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: Theme.gap

            Spinner { size: 22 * Theme.dp }
            Label {
                height: parent.height
                text: Config.language.text("progress.c")
                size: Theme.smallSize
                fontSizeMode: Text.FixedSize
                color: Theme.inkSoft
            }
        }
    }
    CloseButton {
        anchors { top: parent.top; right: parent.right; margins: Theme.gap / 2 }
        onClicked: root.panel.close()
    }
}
