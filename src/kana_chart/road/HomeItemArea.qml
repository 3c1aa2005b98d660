import Sorvane.KanaChart
import Sorvane.Toolkit

// Lies where a step or a mascot does, and passes its touches on.
TapArea {
    required property HomeItem item

    x: item.place.x
    y: item.place.y
    width: item.place.width
    height: item.place.height
    onPressed: mouse => item.press(Qt.point(mouse.x, mouse.y))
    onPositionChanged: mouse => item.moveTo(Qt.point(mouse.x, mouse.y))
    onCanceled: item.drag()
    onClicked: item.tap()
}
