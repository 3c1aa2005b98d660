import QtQuick
import Sorvane.Toolkit

// The device's screen, scaled to the window.
Window {
    id: root

    property alias panel: screen.panel
    readonly property real fit: Math.min(1, Stage.displayShare * Screen.desktopAvailableWidth / Stage.width,
                                         Stage.displayShare * Screen.desktopAvailableHeight / Stage.height)
    // The screen keeps the device's proportions, centred in a window resized by hand to another shape, with the
    // window's colour around it. The window's own size is the device's rounded to whole pixels, which can leave
    // either axis up to half a pixel off: there each axis is stretched to the window, so that the screen covers
    // every pixel.
    readonly property real uniformScale: Math.min(width / Stage.width, height / Stage.height)
    readonly property bool hasOwnShape: Math.max((width - 0.5) / Stage.width, (height - 0.5) / Stage.height)
                                        <= Math.min((width + 0.5) / Stage.width, (height + 0.5) / Stage.height)
    readonly property real xScale: hasOwnShape ? width / Stage.width : uniformScale
    readonly property real yScale: hasOwnShape ? height / Stage.height : uniformScale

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
        x: screen.x
        y: screen.y
        width: root.xScale * Stage.width
        height: root.yScale * Stage.height
        visible: painter.isUsed
        source: painter.isUsed ? painter : null
    }
    PanelView {
        id: screen

        // On whole pixels, so that the picture's pixels fall on the window's.
        x: Math.round((root.width - root.xScale * width) / 2)
        y: Math.round((root.height - root.yScale * height) / 2)
        width: Stage.width
        height: Stage.height
        transform: Scale { xScale: root.xScale; yScale: root.yScale }
        clip: true
    }
}
