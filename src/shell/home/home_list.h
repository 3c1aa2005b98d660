#pragma once

#include "records/home_list_item.h"
#include "toolkit/data/observable_list.h"
#include "toolkit/data/xml.h"

namespace shell {

using HomeList = toolkit::ObservableList<records::HomeListItem>;

/// Turns course-list files into tiles. It numbers nested entries on from one file to the next.
class HomeListReader {
public:
    toolkit::Ref<HomeList> read(const toolkit::XmlElement& root);

private:
    records::NavigatorClass readEntry(const toolkit::XmlElement& element);

    std::optional<QString> m_runType;
    int m_runIndex = 0;
};

QString titleIn(const QString& motherLanguage, const records::HomeListItem& item);

} // namespace shell
