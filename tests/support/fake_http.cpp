/*
 * Answers requests from a table of prepared answers or from the server folder, after a virtual
 * latency. send() notes the request at once and starts two timers, one for progress and one for
 * the answer. Both ask answerTo() when they fire, so going offline or changing an answer meanwhile
 * alters what a running request gets.
 */
#include "support/fake_http.h"

#include "support/paths.h"

#include <QFileInfo>
#include <QUrl>

namespace support {

using Method = platform::HttpRequest::Method;

platform::Pending FakeHttp::send(const platform::HttpRequest& request, Delivery deliver, Progress progress)
{
    requests.append(request);
    const auto steps = std::make_shared<std::array<platform::Pending, 2>>();
    (*steps)[0] = m_clock.after(latency / 2, [=, this] {
        if (const auto answer = answerTo(request); progress && answer.succeeded())
            progress(answer.body.size() / 2, answer.body.size());
    });
    (*steps)[1] = m_clock.after(latency, [=, this] {
        platform::HttpAnswer answer = answerTo(request);
        // A body over the limit still arrives in full, but marked as not whole.
        answer.isWhole = answer.isWhole && answer.body.size() <= request.maxAnswerBytes;
        deliver(answer);
    });
    // Both timers sit in one shared array, so that ending the one Pending given out drops both.
    return platform::Pending([steps] { *steps = {}; });
}

QStringList FakeHttp::fetched(const QString& part) const
{
    QStringList addresses;
    for (const platform::HttpRequest& request : requests) {
        if (request.method == Method::Get && request.url.contains(part))
            addresses.append(request.url);
    }
    return addresses;
}

QList<platform::HttpRequest> FakeHttp::posts() const
{
    QList<platform::HttpRequest> posts = requests;
    posts.removeIf([](const platform::HttpRequest& request) { return request.method != Method::Post; });
    return posts;
}

platform::HttpAnswer FakeHttp::answerTo(const platform::HttpRequest& request) const
{
    if (!isOnline)
        return {};
    // Prepared answers come before the rules for posts and files, so a post can be made to fail
    // too.
    for (const auto& [ending, answer] : answers.asKeyValueRange()) {
        if (request.url.endsWith(ending))
            return answer;
    }
    if (request.method == Method::Post)
        return {201, true, "{}"};
    const QString file = serverFolder() + QUrl(request.url).path();
    return QFileInfo(file).isFile() ? platform::HttpAnswer{200, true, readFile(file)}
                                    : platform::HttpAnswer{404};
}

} // namespace support
