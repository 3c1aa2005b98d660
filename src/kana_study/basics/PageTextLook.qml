import QtQuick
import Sorvane.KanaStudy
import Sorvane.Toolkit

Label {
    required property PageText panel

    objectName: "pageText"
    leftPadding: panel.sideMargin
    rightPadding: panel.sideMargin
    topPadding: panel.bold ? panel.size / 2 : 0
    text: panel.text
    size: Math.round(panel.size)
    color: panel.color
    bold: panel.bold
    font.italic: panel.italic
    fontSizeMode: Text.FixedSize
    lineHeightMode: panel.lineHeight > 0 ? Text.FixedHeight : Text.ProportionalHeight
    lineHeight: panel.lineHeight || 1
}
