import QtQuick
import Sorvane.KanaStudy
import Sorvane.Toolkit

Rectangle {
    required property CustomLine panel
    readonly property bool horizontal: panel.state === CustomLine.ToX

    objectName: horizontal ? "toX" : "toY"
    x: Math.round(panel.x)
    y: Math.round(panel.y)
    width: horizontal ? panel._lineWidth : Theme.hairline
    height: horizontal ? Theme.hairline : panel._lineHeight
    color: panel._lineColor
}
