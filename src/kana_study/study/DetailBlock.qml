import QtQuick
import Sorvane.Toolkit

// A white card of the kana detail, with an optional heading. Children are stacked on it.
Rectangle {
    id: root

    default property alias content: column.data
    property alias heading: heading.text
    property string icon
    property color iconColor: Theme.skyDeep

    width: parent.width
    height: column.height + 2 * column.y
    radius: Theme.largeRadius
    color: Theme.white

    Column {
        id: column

        x: Theme.margin
        y: Theme.margin
        width: root.width - 2 * x

        Label {
            id: heading

            width: column.width
            visible: text !== ""
            leftPadding: glyph.width + Theme.gap
            bottomPadding: Theme.gap
            bold: true

            Icon {
                id: glyph

                y: 2 * Theme.dp
                name: root.icon
                size: 21 * Theme.dp
                color: root.iconColor
            }
        }
    }
}
