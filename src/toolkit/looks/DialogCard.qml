import QtQuick
import QtQuick.Layouts
import Sorvane.Toolkit

// The app's dialog: a card on a scrim, with a picture, a title and a message, each optional. Children are
// stacked beneath them; give a button `Layout.fillWidth`.
Scrim {
    id: root

    default property alias content: column.data
    // What lies over the card's upper right corner, such as a close control.
    property alias corner: corner.data
    property string picture
    property string title
    property string message

    signal cardTapped

    Rectangle {
        id: card

        anchors.centerIn: parent
        width: Math.min(root.width - 3 * Theme.margin, 340 * Theme.dp)
        height: column.height + 2 * column.y
        radius: Theme.largeRadius
        color: Theme.white

        MouseArea {
            anchors.fill: parent
            onClicked: root.cardTapped()
        }
        ColumnLayout {
            id: column

            x: 22 * Theme.dp
            y: 24 * Theme.dp
            width: card.width - 2 * x
            spacing: 12 * Theme.dp

            Picture {
                Layout.alignment: Qt.AlignHCenter
                Layout.preferredWidth: column.width
                Layout.preferredHeight: 160 * Theme.dp
                visible: root.picture !== ""
                path: root.picture
            }
            Label {
                Layout.fillWidth: true
                visible: text !== ""
                text: root.title
                size: Theme.titleSize
                fontSizeMode: Text.FixedSize
                bold: true
                centered: true
            }
            Label {
                Layout.fillWidth: true
                Layout.bottomMargin: Theme.gap
                visible: text !== ""
                text: root.message
                color: root.title ? Theme.inkSoft : Theme.ink
                fontSizeMode: Text.FixedSize
                centered: true
            }
        }
        Item {
            id: corner

            anchors.right: parent.right
            width: Theme.touch
            height: Theme.touch
        }
        NumberAnimation on scale {
            running: root.visible
            from: 0.92
            to: 1
            duration: Theme.calm
            easing.type: Easing.OutBack
        }
    }
}
