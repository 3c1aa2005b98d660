/*
 * Makes Qt's strings, byte arrays and rectangles readable in the messages of failed tests.
 */
#pragma once

#include <QRect>
#include <QString>

#include <gmock/gmock.h>

// GoogleTest finds these by their name.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QByteArray& bytes, std::ostream* out)
{
    // Longer data is cut to its first 200 bytes, to keep a message short.
    constexpr int shown = 200;
    *out << testing::PrintToString(bytes.left(shown).toStdString());
}

inline void PrintTo(const QRect& rect, std::ostream* out)
{
    *out << rect.width() << 'x' << rect.height() << " at " << rect.x() << ',' << rect.y();
}

// Unlike PrintTo, this adds no quotes.
inline std::ostream& operator<<(std::ostream& out, const QString& text)
{
    return out << text.toStdString();
}
