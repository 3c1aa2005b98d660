import QtQuick
import Sorvane.Toolkit

// A line icon; content/icons.yaml lists the names.
Image {
    property string name
    property color color: Theme.ink
    property bool filled: false
    property real size: 24 * Theme.dp

    width: Math.round(size)
    height: width
    sourceSize: Stage.pixels(size, size)
    source: name ? `image://icon/${name}/${String(color).slice(-6)}${filled ? "/filled" : ""}` : ""
}
