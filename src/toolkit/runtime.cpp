/*
 * Holds the current run in a file-wide pointer, set by the constructor and cleared only after the
 * endings have run, so that they can still reach it.
 */
#include "toolkit/runtime.h"

#include "toolkit/data/store.h"

namespace toolkit {
namespace {
Runtime* running = nullptr;
}

Runtime::Runtime(platform::Device device, platform::Settings settings)
    : m_device(device)
    , m_settings(std::move(settings))
    , m_store(std::make_unique<Store>(device.storeFile))
    , m_random(device.system.randomSeed())
{
    Q_ASSERT(!running);
    running = this;
}

Runtime::~Runtime()
{
    // An ending may use a singleton and so add another ending.
    while (!m_endings.empty()) {
        // Taken off before the call, as the vector may grow during it.
        const auto ending = std::move(m_endings.back());
        m_endings.pop_back();
        ending();
    }
    running = nullptr;
}

Runtime& Runtime::current()
{
    Q_ASSERT(running);
    return *running;
}

} // namespace toolkit
