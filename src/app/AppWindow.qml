import QtQuick
import Sorvane.Toolkit

// The device's screen, scaled to the window.
Window {
    id: root

    property alias panel: screen.panel
    readonly property real displayShare: 0.92
    readonly property real fit: Math.min(1, displayShare * Screen.desktopAvailableWidth / Stage.width,
                                         displayShare * Screen.desktopAvailableHeight / Stage.height)

    width: Math.round(fit * Stage.width)
    height: Math.round(fit * Stage.height)
    title: "Sorvane Japanese"
    color: Theme.ink

    PanelView {
        id: screen

        anchors.centerIn: parent
        width: Stage.width
        height: Stage.height
        scale: Math.min(root.width / width, root.height / height)
        clip: true
        // Painting in software leaves seams and jagged corners in a scaled scene, but not in a scaled layer.
        // Such a layer draws only a sliver of the scene on a display whose pixels the system scales, so there
        // the scene is scaled itself.
        layer.enabled: GraphicsInfo.api === GraphicsInfo.Software && scale !== 1 && Screen.devicePixelRatio === 1
        layer.smooth: true
        layer.textureSize: Stage.pixels(width * Math.ceil(scale), height * Math.ceil(scale))
    }
}
