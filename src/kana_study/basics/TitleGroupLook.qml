import QtQuick
import Sorvane.KanaStudy
import Sorvane.Toolkit

Rectangle {
    id: root

    required property TitleGroup panel

    objectName: "titleGroup"
    implicitHeight: panel.title ? column.height + 22 * Theme.dp : Theme.hairline
    color: Theme.sky

    Column {
        id: column

        x: 0.05 * root.width
        width: 0.9 * root.width
        visible: root.panel.title !== ""
        spacing: Theme.gap

        Label {
            width: column.width
            text: root.panel.title
            size: Theme.headlineSize
            fontSizeMode: Text.FixedSize
            color: Theme.white
            bold: true
        }
        Rectangle {
            width: 44 * Theme.dp
            height: 4 * Theme.dp
            radius: height / 2
            color: Theme.sun
        }
        Label {
            width: column.width
            text: root.panel.describe
            size: Theme.smallSize
            fontSizeMode: Text.FixedSize
            color: Theme.white
        }
    }
}
