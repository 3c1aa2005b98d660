#pragma once

#include "toolkit/runtime.h"

#include <QList>

#include <algorithm>

namespace toolkit {

/// One of 0 to `count` - 1, each as likely as the others.
inline qsizetype randomIndex(qsizetype count, Random& random)
{
    return std::uniform_int_distribution<qsizetype>(0, count - 1)(random);
}

template <class T>
QList<T> shuffled(QList<T> list, Random& random)
{
    std::ranges::shuffle(list, random);
    return list;
}

} // namespace toolkit
