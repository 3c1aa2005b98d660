pragma Singleton

import QtQuick
import Sorvane.Toolkit

// The palette, type scale, measures and durations of the whole app.
QtObject {
    readonly property color sky: "#00A0E9"
    readonly property color skyDeep: "#1F96D8"
    readonly property color skyPale: "#DFF2FC"
    readonly property color ink: "#22384A"
    readonly property color inkSoft: "#62798B"
    readonly property color paper: "#F4F9FC"
    readonly property color white: "#FFFFFF"
    readonly property color line: "#DCE6ED"
    readonly property color muted: "#B4C3CE"
    readonly property color coral: "#FF6B6B"
    readonly property color coralPale: "#FFE6E4"
    readonly property color sun: "#FFC53D"
    readonly property color sunPale: "#FFF4D6"
    readonly property color leaf: "#3DBE7A"
    readonly property color scrim: "#99152635"
    readonly property color shade: "#2E0A6AA8"

    readonly property string textFamily: Stage.textFamily
    readonly property string boldFamily: Stage.boldFamily
    readonly property string japaneseFamily: Stage.japaneseFamily
    readonly property string japaneseBoldFamily: "bold"

    readonly property int captionSize: Math.round(13 * dp)
    readonly property int smallSize: Math.round(15 * dp)
    readonly property int bodySize: Math.round(17 * dp)
    readonly property int titleSize: Math.round(20 * dp)
    readonly property int headlineSize: Math.round(26 * dp)

    // Every length is a multiple of this.
    readonly property real dp: Stage.dp
    readonly property real gap: 8 * dp
    readonly property real margin: 16 * dp
    readonly property real touch: 48 * dp
    readonly property real barHeight: 56 * dp
    readonly property real hairline: Math.max(1, Math.round(dp))
    readonly property real radius: 14 * dp
    readonly property real largeRadius: 22 * dp

    readonly property int quick: 120
    readonly property int calm: 240
}
