#pragma once

#include <QSizeF>

namespace lessons {

/// The room for a page's picture or video on a screen of that size.
inline QSizeF pictureAreaOn(QSizeF screen)
{
    constexpr qreal usualWidth = 0.956;
    constexpr qreal widthOnNarrowScreen = 0.96;
    constexpr qreal usualHeight = 0.39;
    constexpr qreal heightPerWidth = 3.0 / 4;
    constexpr qreal tallScreen = 2.15;

    const qreal height = usualHeight * screen.height();
    const bool isNarrow = height * heightPerWidth > screen.width();
    const bool isTall = screen.height() / screen.width() >= tallScreen;
    const qreal width = (isNarrow ? widthOnNarrowScreen : usualWidth) * screen.width();
    return {width, isNarrow || isTall ? width * heightPerWidth : height};
}

} // namespace lessons
