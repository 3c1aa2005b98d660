import Sorvane.Toolkit

StrokePicture {
    required property StrokeClip panel

    objectName: "strokeClip"
    strokeClip: panel
    faintColor: Theme.line
    inkColor: Theme.ink
    penColor: Theme.coral
}
