import QtQuick
import Sorvane.Toolkit

// A lesson's title as its tile sets it. The course list sets its tallest title in this look too, so that the box
// it gives the tiles holds the longest of them at full size, up to `lines` lines; a title that needs more shrinks
// into them.
Label {
    /// The most lines of a title at full size.
    readonly property int lines: 2

    size: Theme.smallSize
    bold: true
}
