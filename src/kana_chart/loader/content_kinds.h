#pragma once

#include <QHash>
#include <QStringList>

namespace kana_chart {

/// What a content file teaches. The chart asks for the first two only.
enum class ContentKind {
    KanaBasic,
    KannaLearn,
    WordLearn,
    PhoneticLearn,
    PhoneticPractise,
    VerbsLearn,
    VerbsPractise,
    PreWordLearn,
    Grammer,
};

/// The lists of file identifiers, by list key.
const QHash<QString, QStringList>& classJsonObj();
QStringList identifiersOf(ContentKind kind);

/// Names one content file of one mother language, whatever the loader or the language does afterwards.
struct FileName {
    ContentKind kind = ContentKind::KanaBasic;
    QString identifier;
    QString language;
    QString contentFolder;

    static FileName inMotherLanguage(ContentKind kind, const QString& identifier);

    /// Starts every store key of the file.
    QString jsonStr() const { return language + identifier; }
    QString path() const;
    unsigned rowNumber() const;
    bool isChinese() const { return language.contains("cn"); }
    /// Its sounds and pictures are packaged, so that nothing has to be fetched for it.
    bool isKana() const { return kind == ContentKind::KanaBasic || kind == ContentKind::KannaLearn; }

    bool operator==(const FileName&) const = default;
};

} // namespace kana_chart
