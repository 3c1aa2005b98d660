import QtQuick
import Sorvane.Toolkit

// A packaged or downloaded picture, in its own proportions and decoded at the size shown. Give it a size.
Image {
    property string path

    source: width > 0 && height > 0 ? Stage.url(path) : ""
    sourceSize: Stage.pixels(width * Screen.devicePixelRatio, height * Screen.devicePixelRatio)
    fillMode: Image.PreserveAspectFit
}
