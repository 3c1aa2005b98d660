#pragma once

#include "toolkit/runtime.h"

#include <QList>

namespace faults {

/// The choices of a trial, made from one seed so that a failing run can be made again.
class SeededChoices {
public:
    explicit SeededChoices(unsigned seed)
        : seed(seed)
        , random(seed)
    {
    }

protected:
    int below(qsizetype bound) { return static_cast<int>(random() % bound); }
    template <class T>
    T oneOf(const QList<T>& choices)
    {
        return choices[below(choices.size())];
    }

    const unsigned seed;
    toolkit::Random random;
};

} // namespace faults
