import QtQuick
import Sorvane.Toolkit

// Text in the mother language, or in Japanese. It wraps into the lines that its box has room for, and shrinks
// only where even that does not fit: a word wider than its box, or more lines than a box of given height holds.
// A label whose height follows its text grows by a line instead.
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
    // Without a height or a line limit, Fit takes any wrapped line for text too wide, and shrinks it onto one
    // line. A limit that no text reaches (the largest number means none) leaves the lines to the box: to its
    // height where it has one, and to the text where its height follows the text.
    maximumLineCount: 2147483646
    textFormat: Text.PlainText
    horizontalAlignment: centered ? Text.AlignHCenter : Text.AlignLeft
    verticalAlignment: Text.AlignVCenter
    Accessible.role: Accessible.StaticText
    Accessible.name: text
}
