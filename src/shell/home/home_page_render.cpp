/*
 * Picks a tile's title on creation and sizes its shade from the item's load rate.
 */
#include "shell/home/home_page_render.h"

#include "shell/config.h"
#include "shell/home/home_list.h"

namespace shell {
namespace {
constexpr qreal fullShade = 0.9;
}

HomePageRender::HomePageRender(QObject* host, toolkit::Ref<records::HomeListItem> item)
    : Panel(host)
    , m_data(std::move(item))
{
    m_data->title = titleIn(Config::localLanguage, *m_data);
    if (!isKanaEntry())
        setRate();
}

void HomePageRender::setRate()
{
    // A rate of 0.25 gives 0.9 * 0.75 = 0.675; a missing rate counts as 0 and gives the full 0.9.
    assign(m_topRect, fullShade * (1 - std::clamp(m_data->loadRate.value_or(0), 0.0, 1.0)));
}

} // namespace shell
