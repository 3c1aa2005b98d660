import Sorvane.KanaChart
import Sorvane.Toolkit

// Lies where a step or a mascot does, and passes its touches on.
TapArea {
    required property HomeItem item

    // On whole pixels, where pictures stay sharp.
    x: Math.round(item.place.x)
    y: Math.round(item.place.y)
    width: Math.round(item.place.width)
    height: Math.round(item.place.height)
    onPressed: mouse => item.press(Qt.point(mouse.x, mouse.y))
    onPositionChanged: mouse => item.moveTo(Qt.point(mouse.x, mouse.y))
    onCanceled: item.drag()
    onClicked: item.tap()
}
