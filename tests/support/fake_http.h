#pragma once

#include "platform/clock.h"
#include "platform/http.h"

namespace support {

/// A network on which every host serves the built server folder and accepts every post.
class FakeHttp : public platform::Http {
public:
    explicit FakeHttp(platform::Clock& clock)
        : m_clock(clock)
    {
    }

    /// Reports half of the body after half of the latency.
    platform::Pending send(const platform::HttpRequest& request, Delivery deliver,
                           Progress progress = {}) override;

    /// Gives `answer` to every address that ends in `ending`.
    void answer(const QString& ending, platform::HttpAnswer answer)
    {
        answers.insert(ending, std::move(answer));
    }
    void serve(const QString& ending, const QByteArray& body) { answer(ending, {200, true, body}); }
    /// The addresses asked for by GET that contain `part`, in order.
    QStringList fetched(const QString& part = {}) const;
    QList<platform::HttpRequest> posts() const;

    QList<platform::HttpRequest> requests;
    QHash<QString, platform::HttpAnswer> answers;
    platform::Duration latency{20};
    bool isOnline = true;

private:
    platform::HttpAnswer answerTo(const platform::HttpRequest& request) const;

    platform::Clock& m_clock;
};

} // namespace support
