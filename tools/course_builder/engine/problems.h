#pragma once

#include <QMutex>
#include <QStringList>

#include <functional>

namespace course {

/// Collects failures from any thread, so that one run reports all of them.
class Problems {
public:
    /// Does the work and tells whether it ended without an exception.
    bool attempt(const std::function<void()>& work);

    QStringList messages() const;

    /// Prints the messages and gives the exit code of a program that met them.
    int report() const;

private:
    mutable QMutex m_mutex;
    QStringList m_messages;
};

} // namespace course
