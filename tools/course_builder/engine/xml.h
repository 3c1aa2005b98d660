#pragma once

#include <QList>
#include <QString>

#include <pugixml.hpp>

namespace course {

using Attributes = QList<std::pair<QString, QString>>;

/// Attributes without a value are left out.
pugi::xml_node addElement(pugi::xml_node parent, const char* name, const Attributes& attributes = {});
void addTextElement(pugi::xml_node parent, const char* name, const QString& text);

QByteArray serialised(const pugi::xml_document& document);

/// Throws a SourceError when the file is not well-formed.
pugi::xml_document readXml(const QString& file);

} // namespace course
