#pragma once

#include <functional>
#include <utility>

namespace platform {

/// Holds something that the device will report on later; letting go of it cancels the report.
/// It may be cancelled, replaced or destroyed from inside that report.
class [[nodiscard]] Pending {
public:
    Pending() = default;
    explicit Pending(std::function<void()> cancel)
        : m_cancel(std::move(cancel))
    {
    }
    Pending(Pending&& other) noexcept
        : m_cancel(std::exchange(other.m_cancel, {}))
    {
    }
    Pending& operator=(Pending&& other) noexcept
    {
        const Pending replaced(std::exchange(m_cancel, std::exchange(other.m_cancel, {})));
        return *this;
    }
    ~Pending() { cancel(); }

    void cancel()
    {
        if (const auto cancel = std::exchange(m_cancel, {}))
            cancel();
    }

private:
    std::function<void()> m_cancel;
};

} // namespace platform
