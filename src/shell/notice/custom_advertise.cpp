#include "shell/notice/custom_advertise.h"

#include "toolkit/panels/navigator.h"

#include <cmath>

namespace shell {
namespace {

/// The number cut to 32 unsigned bits; 0 for anything that is no number.
quint32 switchValue(const QString& text)
{
    constexpr double modulus = 4294967296.0;
    const double number = text.toDouble();
    return std::isfinite(number) ? static_cast<quint32>(static_cast<qint64>(std::fmod(number, modulus))) : 0;
}

void apply(const toolkit::XmlDocument& notice)
{
    const QList<toolkit::XmlElement> news = notice.root().children("news");
    const quint32 update = news.isEmpty() ? 0 : switchValue(news.last().attribute("isUpdate"));
    // In this order, because the notice picks its picture as soon as it is shown.
    if (update > 1)
        CustomAdvertise::isMustUpdate = true;
    if (update > 0)
        CustomAdvertise::isUpdate = true;
}

} // namespace

CustomAdvertise& CustomAdvertise::getInstance(const std::optional<QString>& address)
{
    if (address.value_or(s_address).isEmpty())
        throw std::invalid_argument("缺少推送的配置文件地址");
    s_address = address.value_or(s_address);
    return Singleton::getInstance();
}

CustomAdvertise::CustomAdvertise(Token)
{
    // Made at the start. The answers, and the save of the notice, would otherwise be handled between the
    // start picture and the first view's first frames.
    m_firstFetch.start(toolkit::Navigator::firstViewTime, [this] {
        fetchNotice();
        m_monitor.emplace(toolkit::settings().probeAddress,
                          [this](bool isReachable) { hearMonitor(isReachable); });
    });
}

CustomAdvertise::~CustomAdvertise()
{
    isCanNet = isMustUpdate = false;
    isUpdate = false;
    s_address.clear();
}

void CustomAdvertise::fetchNotice()
{
    m_fetches.emplace_back(s_address, [this](const std::optional<toolkit::XmlDocument>& notice) {
        if (notice)
            apply(*notice);
        m_isHandled = true;
    });
}

void CustomAdvertise::hearMonitor(bool isReachable)
{
    if (isReachable && !m_isHandled)
        fetchNotice();
    isCanNet = isReachable;
}

} // namespace shell
