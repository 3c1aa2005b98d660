import QtQuick
import Sorvane.Toolkit

// The device's screen, scaled to the window.
Window {
    id: root

    property alias panel: screen.panel
    readonly property real fit: Math.min(1, Stage.displayShare * Screen.desktopAvailableWidth / Stage.width,
                                         Stage.displayShare * Screen.desktopAvailableHeight / Stage.height)
    // The screen keeps the device's proportions, centred in a window resized by hand to another shape, with the
    // window's colour around it. The window's own size is rounded to whole pixels, so an axis that falls short
    // of the window by less than a pixel is stretched to it, and the screen then covers every pixel.
    readonly property real uniformScale: Math.min(width / Stage.width, height / Stage.height)
    readonly property real xScale: width - uniformScale * Stage.width < 1 ? width / Stage.width : uniformScale
    readonly property real yScale: height - uniformScale * Stage.height < 1 ? height / Stage.height : uniformScale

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
