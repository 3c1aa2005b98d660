#pragma once

#include "sources/field.h"

namespace course {

/// Japanese as the lessons write it, with readings after the kanji and joints between chunks:
/// 私(わたし)は|ニナ.
class JapaneseText {
public:
    explicit JapaneseText(const Field& field);

    QString withReadings() const;
    QString plain() const { return chunks().join(QString()); }
    QStringList chunks() const;

private:
    QString m_source;
};

} // namespace course
