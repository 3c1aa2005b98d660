import QtQuick
import Sorvane.Toolkit

// Text in the mother language, or in Japanese. It wraps, and shrinks if its box is still too small.
Text {
    property int size: Theme.bodySize
    property bool bold: false
    property bool japanese: false
    property bool centered: false

    color: Theme.ink
    font.family: japanese ? (bold ? Theme.japaneseBoldFamily : Theme.japaneseFamily)
                          : (bold ? Theme.boldFamily : Theme.textFamily)
    font.pixelSize: size
    fontSizeMode: Text.Fit
    minimumPixelSize: Math.max(1, Math.round(size / 2))
    wrapMode: Text.WordWrap
    textFormat: Text.PlainText
    horizontalAlignment: centered ? Text.AlignHCenter : Text.AlignLeft
    verticalAlignment: Text.AlignVCenter
    Accessible.role: Accessible.StaticText
    Accessible.name: text
}
