#pragma once

#include "faults/seeded_choices.h"
#include "support/app_test.h"

namespace faults {

using namespace std::chrono_literals;

/// Every trial is split into this many seeded shares, which run side by side.
inline constexpr unsigned shares = 4;

/// This share's part of a trial, in the short form or, with SORVANE_LONG_FAULTS set, in the long one.
inline int shareOf(int shortForm, int longForm)
{
    return (qEnvironmentVariableIsSet("SORVANE_LONG_FAULTS") ? longForm : shortForm) / int(shares);
}

/// The whole app in the hands of chance.
class FaultTest : public support::AppTest,
                  public testing::WithParamInterface<unsigned>,
                  protected SeededChoices {
protected:
    FaultTest()
        : SeededChoices(GetParam())
    {
    }

    /// Opens the controls one after the other, as far as they are there.
    void follow(const QStringList& way);
    /// Closes one thing after another until the app asks whether to end; by then nothing may be left running.
    void expectAWayOut();

    /// From the home list of a learner who has come far on the road, to each screen.
    static const QList<QStringList> waysIn;
};

} // namespace faults
