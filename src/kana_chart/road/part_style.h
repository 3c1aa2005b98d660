#pragma once

#include <QColor>

#include <array>

namespace kana_chart {

/// The mascot of a part, and the colours that go with it.
struct PartStyle {
    QString animal;
    QColor topColor;
    QColor backColor;

    static PartStyle ofPart(qsizetype index)
    {
        static const std::array<PartStyle, 5> styles{{
            {"dog", 0xF99C23, 0x4C9F46},
            {"elephant", 0x237ED7, 0x155DA4},
            {"panda", 0x61CB4F, 0x449C2E},
            {"peacock", 0x3EA1FF, 0x9C6BC6},
            {"lion", 0xFFB949, 0xB97C2C},
        }};
        return styles[index % std::ssize(styles)];
    }

    QString picture(const QString& ending) const { return "Asset/HomeAsset/" + animal + ending; }
};

} // namespace kana_chart
