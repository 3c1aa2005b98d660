#pragma once

#include "platform/device.h"
#include "platform/settings.h"

#include <memory>
#include <random>
#include <vector>

namespace toolkit {

class Store;

/// The uniform random source that rules are handed.
using Random = std::mt19937;

/// One run of the app: its device, settings and store, and everything that lives until the run ends.
class Runtime {
public:
    Runtime(platform::Device device, platform::Settings settings);
    ~Runtime();
    Q_DISABLE_COPY_MOVE(Runtime)

    static Runtime& current();

    const platform::Device& device() const { return m_device; }
    const platform::Settings& settings() const { return m_settings; }
    Store& store() { return *m_store; }
    Random& random() { return m_random; }

    /// Endings run in reverse order, so that whatever was made first goes last.
    void atEnd(std::function<void()> ending) { m_endings.push_back(std::move(ending)); }

private:
    platform::Device m_device;
    platform::Settings m_settings;
    std::unique_ptr<Store> m_store;
    Random m_random;
    std::vector<std::function<void()>> m_endings;
};

inline const platform::Device& device()
{
    return Runtime::current().device();
}

inline const platform::Settings& settings()
{
    return Runtime::current().settings();
}

inline Random& random()
{
    return Runtime::current().random();
}

} // namespace toolkit
