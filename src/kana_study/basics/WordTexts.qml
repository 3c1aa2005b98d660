import QtQuick
import Sorvane.KanaStudy
import Sorvane.Toolkit

// A word over its translation, on a white card as high as they need.
Rectangle {
    id: root

    required property WordShow word
    property alias textFormat: txt.textFormat

    height: column.height + 2 * column.y
    radius: Theme.radius
    color: Theme.white
    border.width: Theme.hairline
    border.color: Theme.line

    Column {
        id: column

        x: Theme.margin
        y: 9 * Theme.dp
        width: root.width - 2 * x

        Label {
            id: txt

            objectName: "eSub"
            width: column.width
            text: root.word.eSub
            size: Math.round(22 * Theme.dp)
            fontSizeMode: Text.FixedSize
            japanese: true
        }
        Label {
            objectName: "cSub"
            width: column.width
            visible: text !== ""
            text: root.word.cSub
            size: Theme.smallSize
            fontSizeMode: Text.FixedSize
            color: Theme.inkSoft
        }
    }
}
