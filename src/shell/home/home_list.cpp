/*
 * Turns a course-list file into observable tiles and picks each tile's title by language code.
 * Every Asset becomes one item, with its navigatorClass children read in document order, because
 * their index depends on the entry read before.
 */
#include "shell/home/home_list.h"

namespace shell {

toolkit::Ref<HomeList> HomeListReader::read(const toolkit::XmlElement& root)
{
    auto list = std::make_shared<HomeList>();
    int lessons = 0;
    for (const toolkit::XmlElement& asset : root.children("Asset")) {
        records::HomeListItem item{
            .source = asset.attribute("picture"),
            .text = asset.attribute("text"),
            .cnTitle = asset.attribute("cnTitle"),
            .trcnTitle = asset.attribute("trcnTitle"),
            .enTitle = asset.attribute("enTitle"),
            .koTitle = asset.attribute("koTitle"),
            .frTitle = asset.attribute("frTitle"),
            .idnTitle = asset.attribute("idnTitle"),
            .type = asset.attribute("type"),
        };
        // Only type "1" items are counted: types 1, 0, 1 get the numbers 0, none and 1.
        if (item.type == "1")
            item.num = lessons++;
        for (const toolkit::XmlElement& entry : asset.children("navigatorClass"))
            item.ac.append(readEntry(entry));
        list->append(toolkit::makeRef(item));
    }
    return list;
}

records::NavigatorClass HomeListReader::readEntry(const toolkit::XmlElement& element)
{
    const QString type = element.attribute("type");
    // Counts within a run of equal types: a, a, b, a gives 0, 1, 0, 0. The empty optional equals
    // no string, so the very first entry starts at 0.
    m_runIndex = std::exchange(m_runType, type) == type ? m_runIndex + 1 : 0;
    return {type, m_runIndex, element.attribute("picture"), element.attribute("text"),
            element.attribute("title")};
}

QString titleIn(const QString& motherLanguage, const records::HomeListItem& item)
{
    // The language code is half of a field's name: "en" looks up enTitle.
    return toolkit::plainFields(item).value(motherLanguage + "Title").toString();
}

} // namespace shell
