#pragma once

#include "app/application.h"
#include "benchmarks/probe.h"
#include "platform/qt/desktop_device.h"
#include "support/fake_system.h"
#include "support/learner.h"

namespace bench {

/// Parts that take the place of the desktop's own.
struct Replacements {
    platform::Clock* clock = nullptr;
    platform::Speaker* speaker = nullptr;
};

platform::DesktopOptions optionsFor(const Installation& installation,
                                    QSize screen = support::screens::tallPhone);

/// Gives the store a Chinese learner who has accepted the agreement and is well along the kana road, or at
/// the step `nextStep` of it.
void enrol(const support::RealApp& app, unsigned nextStep = 24);

/// The whole app in this process, on the real adapters and in a real window, from its drawn home list on.
class Phone {
public:
    Phone(const Installation& installation, support::Pace& pace, Replacements replacements = {},
          QSize screen = support::screens::tallPhone);

    QQuickWindow& window() { return m_application.window(); }
    support::Learner& learner() { return m_learner; }

private:
    platform::DesktopDevice m_desktop;
    app::Application m_application;
    support::Learner m_learner;
};

} // namespace bench
