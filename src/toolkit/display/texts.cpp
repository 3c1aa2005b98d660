/*
 * Flattens nested elements into dotted keys: a "title" inside "menu" is stored as "menu.title",
 * beside "menu" itself.
 */
#include "toolkit/display/texts.h"

namespace toolkit {

void Texts::collect(const XmlElement& section, const QString& prefix)
{
    for (const XmlElement& element : section.children()) {
        const QString key = prefix + element.name();
        m_texts.insert(key, element.text());
        collect(element, key + '.');
    }
}

} // namespace toolkit
