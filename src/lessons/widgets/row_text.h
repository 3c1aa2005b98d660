#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace lessons {

/// One line of a row's text, with what decides its type face.
struct TextPart {
    Q_GADGET
    QML_VALUE_TYPE(textPart)
    Q_PROPERTY(QString text MEMBER text CONSTANT)
    Q_PROPERTY(bool isJapanese READ isJapanese CONSTANT)
    Q_PROPERTY(bool isRomaji READ isRomaji CONSTANT)

public:
    enum class Kind { Japanese, Romaji, Translation };

    bool isJapanese() const { return kind == Kind::Japanese; }
    bool isRomaji() const { return kind == Kind::Romaji; }
    bool operator==(const TextPart&) const = default;

    Kind kind = Kind::Translation;
    QString text;
};

using RowText = QList<TextPart>;

/// The parts, joined by line breaks.
inline QString joined(const RowText& parts)
{
    QStringList lines;
    for (const TextPart& part : parts)
        lines.append(part.text);
    return lines.join('\n');
}

} // namespace lessons
