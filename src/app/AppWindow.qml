import QtQuick
import Sorvane.Toolkit

// The device's screen, scaled to the window.
Window {
    id: root

    property alias panel: screen.panel
    readonly property real displayShare: 0.92
    readonly property real fit: Math.min(1, displayShare * Screen.desktopAvailableWidth / Stage.width,
                                         displayShare * Screen.desktopAvailableHeight / Stage.height)
    // Painting in software leaves seams and jagged corners in a scaled scene, so there the screen is painted at
    // its own size and that picture is scaled. Such a picture shows only a sliver of the scene on a display whose
    // pixels the system scales, so there the scene is scaled itself.
    readonly property bool showsAPicture: GraphicsInfo.api === GraphicsInfo.Software && screen.scale !== 1
                                          && Screen.devicePixelRatio === 1

    width: Math.round(fit * Stage.width)
    height: Math.round(fit * Stage.height)
    title: "Sorvane Japanese"
    color: Theme.ink

    // Not the screen's own layer: in software Qt 6.4 paints a layer upside down, and an upside-down blit of a
    // rounded corner cut to one row reads far outside the corner's pixels; and a layer on the screen keeps a
    // picture painted before the pictures on it have loaded. This picture is painted upright and turned over
    // where it is shown, because the software backend shows an unmirrored picture upside down.
    ShaderEffectSource {
        id: picture

        anchors.centerIn: parent
        width: screen.width * screen.scale
        height: screen.height * screen.scale
        visible: root.showsAPicture
        sourceItem: root.showsAPicture ? screen : null
        hideSource: true
        smooth: true
        textureMirroring: ShaderEffectSource.NoMirroring
        textureSize: Stage.pixels(screen.width * Math.ceil(screen.scale), screen.height * Math.ceil(screen.scale))
        transform: Scale { origin.y: picture.height / 2; yScale: -1 }
    }
    PanelView {
        id: screen

        anchors.centerIn: parent
        width: Stage.width
        height: Stage.height
        scale: Math.min(root.width / width, root.height / height)
        clip: true
    }
}
