import QtQuick
import Sorvane.Exams
import Sorvane.Toolkit

// The caption and the sound icon of a card. In sound mode the icon stands alone.
Rectangle {
    id: root

    required property MatchButton card
    property alias textColor: caption.color
    property alias icon: speaker.path

    anchors.fill: parent
    color: "transparent"

    Picture {
        id: speaker

        x: root.card.isSound ? (root.width - width) / 2 : 10 * Theme.dp
        anchors.verticalCenter: parent.verticalCenter
        width: (root.card.isSound ? 32 : 17) * Theme.dp
        height: width
    }
    Label {
        id: caption

        anchors.fill: parent
        anchors.leftMargin: speaker.path ? 28 * Theme.dp : Theme.gap
        anchors.rightMargin: anchors.leftMargin
        text: root.card.buttonLabel
        size: Math.round(0.52 * root.height)
        minimumPixelSize: Math.round(9 * Theme.dp)
        japanese: root.card.isJapanese
        centered: true
        Accessible.ignored: true
    }
}
