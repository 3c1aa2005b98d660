import QtQuick
import Sorvane.Toolkit

// The device's screen, scaled to the window.
Window {
    id: root

    property alias panel: screen.panel
    readonly property real fit: Math.min(1, Stage.displayShare * Screen.desktopAvailableWidth / Stage.width,
                                         Stage.displayShare * Screen.desktopAvailableHeight / Stage.height)
    // Each axis is scaled to the window's own length, so that the screen covers every pixel of it: the window's
    // size is rounded to whole pixels, and a window resized by hand may have other proportions than the device.
    readonly property real xScale: width / Stage.width
    readonly property real yScale: height / Stage.height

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
        id: painter

        // GraphicsInfo attaches to items only, so it is asked here rather than of the window.
        readonly property bool isUsed: GraphicsInfo.api === GraphicsInfo.Software
                                       && (root.xScale !== 1 || root.yScale !== 1) && Screen.devicePixelRatio === 1

        // It only paints; the picture below shows what it has painted.
        width: 0
        height: 0
        sourceItem: isUsed ? screen : null
        hideSource: true
        textureMirroring: ShaderEffectSource.NoMirroring
        textureSize: {
            const times = Math.ceil(Math.max(root.xScale, root.yScale));
            return Stage.pixels(screen.width * times, screen.height * times);
        }
    }
    ScreenPicture {
        anchors.fill: parent
        visible: painter.isUsed
        source: painter.isUsed ? painter : null
    }
    PanelView {
        id: screen

        width: Stage.width
        height: Stage.height
        transform: Scale { xScale: root.xScale; yScale: root.yScale }
        clip: true
    }
}
