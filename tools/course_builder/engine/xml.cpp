/*
 * Joins pugixml to Qt's strings: elements take UTF-8 copies of the text, documents become indented
 * bytes, and a parse failure becomes a SourceError with file and line.
 */
#include "engine/xml.h"

#include "engine/files.h"
#include "engine/source_error.h"

#include <sstream>

namespace course {

pugi::xml_node addElement(pugi::xml_node parent, const char* name, const Attributes& attributes)
{
    pugi::xml_node element = parent.append_child(name);
    for (const auto& [attribute, value] : attributes) {
        if (!value.isEmpty())
            element.append_attribute(qUtf8Printable(attribute)) = qUtf8Printable(value);
    }
    return element;
}

void addTextElement(pugi::xml_node parent, const char* name, const QString& text)
{
    parent.append_child(name).text() = qUtf8Printable(text);
}

QByteArray serialised(const pugi::xml_document& document)
{
    std::ostringstream text;
    text << R"(<?xml version="1.0" encoding="UTF-8"?>)" << '\n';
    // The declaration has just been written by hand, so pugixml must not add its own.
    document.save(text, "  ", pugi::format_indent | pugi::format_no_declaration);
    return QByteArray::fromStdString(text.str());
}

pugi::xml_document readXml(const QString& file)
{
    const QByteArray bytes = readFile(file);
    pugi::xml_document document;
    if (const auto result = document.load_buffer(bytes.constData(), bytes.size()); !result) {
        const auto line = bytes.left(result.offset).count('\n') + 1;
        throw SourceError(file + ':' + QString::number(line), result.description());
    }
    return document;
}

} // namespace course
