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

    // Painting in software leaves seams and jagged corners in a scaled scene, so there the screen is painted at
    // its own size and that picture is scaled. Such a picture shows only a sliver of the scene on a display whose
    // pixels the system scales, so there the scene is scaled itself.
    //
    // Not through the screen's own layer: in software, Qt 6.4 paints a layer upside down, and an upside-down blit
    // of a rounded corner cut to one row reads far outside the corner's pixels; and it shows a layer one painting
    // late, so that pictures decoded last never show.
    ShaderEffectSource {
        id: painting

        // What the window's GraphicsInfo says of its renderer is not to be trusted; an item's is.
        readonly property bool isShown: GraphicsInfo.api === GraphicsInfo.Software && screen.scale !== 1
                                        && Screen.devicePixelRatio === 1

        // It only paints; the picture below shows what it has painted.
        width: 0
        height: 0
        sourceItem: isShown ? screen : null
        hideSource: true
        textureMirroring: ShaderEffectSource.NoMirroring
        textureSize: Stage.pixels(screen.width * Math.ceil(screen.scale), screen.height * Math.ceil(screen.scale))
    }
    ScreenPicture {
        anchors.centerIn: parent
        width: screen.width * screen.scale
        height: screen.height * screen.scale
        visible: painting.isShown
        source: painting.isShown ? painting : null
        smooth: true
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
