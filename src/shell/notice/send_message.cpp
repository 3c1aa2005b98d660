/*
 * Fetches the remote notice, keeps the latest readable one in the store and reports from there.
 */
#include "shell/notice/send_message.h"

#include "shell/config.h"
#include "toolkit/runtime.h"

namespace shell {
namespace {

const QString noticeKey = "sendXml";
constexpr qint64 maxNoticeBytes = 256 * 1024;

std::optional<toolkit::XmlDocument> latestNotice(const platform::HttpAnswer& answer)
{
    // A failed request and an unparsable body are treated alike: the stored notice stays untouched
    // and is the one returned below.
    const auto fresh = answer.succeeded() ? toolkit::XmlDocument::parse(answer.body) : std::nullopt;
    if (fresh) {
        Config::per().set(noticeKey, *fresh);
        Config::per().save();
    }
    return Config::per().read<toolkit::XmlDocument>(noticeKey);
}

} // namespace

SendMessage::SendMessage(const QString& address, toolkit::XmlDocument::Delivery report)
{
    // Without an address nothing is sent, and the report is never called.
    if (address.isEmpty())
        return;
    m_fetch = toolkit::device().http.send(
        {.url = address, .maxAnswerBytes = maxNoticeBytes},
        [report](const platform::HttpAnswer& answer) { report(latestNotice(answer)); });
}

} // namespace shell
