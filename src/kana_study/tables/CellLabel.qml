import QtQuick
import Sorvane.Toolkit

// A label of a table cell, as high as its text up to a limit, beyond which the text shrinks.
Label {
    id: root

    required property var modelData
    property real maxHeight

    height: Math.min(unshrunk.implicitHeight, maxHeight)
    text: modelData.text
    size: Math.round(modelData.size)
    color: modelData.color
    japanese: modelData.japanese
    font.underline: modelData.underline
    maximumLineCount: modelData.maxLines

    Text {
        id: unshrunk

        width: root.width
        visible: false
        text: root.text
        font: root.font
        wrapMode: root.wrapMode
        textFormat: root.textFormat
        maximumLineCount: root.maximumLineCount
    }
}
