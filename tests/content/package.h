#pragma once

#include <QStringList>

#include <gtest/gtest.h>
#include <pugixml.hpp>

/// Reads the built course the way the app does, knowing nothing of the builder.
namespace package {

/// A mother language and its content folder.
struct Edition {
    QString code;
    QString folder;

    bool isChinese() const { return code.contains("cn"); }
    bool hasBasics() const { return isChinese() || code == "en" || code == "fr"; }
};

inline const QList<Edition> editions{{"cn", "XML/"},   {"trcn", "TrXML/"}, {"en", "EnXML/"}, {"fr", "FrXML/"},
                                     {"ko", "KoXML/"}, {"idn", "IdnXML/"}, {"vi", "ViXML/"}};
inline const QList<Edition> lessonEditions = editions.first(editions.size() - 1);

inline void PrintTo(const Edition& edition, std::ostream* stream)
{
    *stream << edition.code.toStdString();
}

QString packaged(const QString& path = {});
QString served(const QString& path);

/// Fails the test when the file is missing or ill-formed.
pugi::xml_document load(const QString& file);

QString attribute(pugi::xml_node element, const QString& name);
QList<pugi::xml_node> children(pugi::xml_node parent, const char* name);

/// Zero when the file cannot be decoded.
double secondsOf(const QString& soundFile);

testing::AssertionResult has(pugi::xml_node element, const QStringList& attributes);
testing::AssertionResult isSound(const QString& file);
testing::AssertionResult isPicture(const QString& file);
testing::AssertionResult isVideo(const QString& file);

} // namespace package
