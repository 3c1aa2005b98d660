import QtQuick
import Sorvane.Toolkit

// A kana in one script, large, on a practice square. Its stroke clip takes its place while that shows.
TapArea {
    id: root

    required property StrokeClip strokeClip
    property alias kana: label.text
    property alias caption: caption.text
    property bool tappedLast
    property bool hasStrokes

    height: square.height + caption.height
    accessibleName: `${caption.text} ${kana}`

    Rectangle {
        id: square

        width: root.width
        height: Math.min(width, 150 * Theme.dp)
        radius: Theme.radius
        color: root.down ? Theme.skyPale : Theme.paper

        Label {
            id: label

            objectName: "kanaLabel"
            anchors.fill: parent
            anchors.leftMargin: Theme.gap
            anchors.rightMargin: Theme.gap
            visible: !root.strokeClip.visible
            size: Math.round(100 * Theme.dp)
            wrapMode: Text.NoWrap
            color: root.tappedLast ? "#303030" : "#5FBC9F"
            japanese: true
            centered: true
            Accessible.ignored: true
        }
        PanelView {
            anchors.fill: parent
            anchors.margins: Theme.gap
            panel: root.strokeClip
        }
        Icon {
            anchors { right: parent.right; bottom: parent.bottom; margins: Theme.gap }
            visible: root.hasStrokes
            name: "pen-line"
            size: 16 * Theme.dp
            color: root.strokeClip.visible ? Theme.coral : Theme.muted
        }
    }
    Label {
        id: caption

        y: square.height
        width: root.width
        height: 30 * Theme.dp
        size: Theme.smallSize
        color: Theme.inkSoft
        centered: true
        Accessible.ignored: true
    }
}
