/*
 * Turns exceptions into messages under a mutex, so that work on several threads can fail without
 * stopping the rest. A message already held is not added again.
 */
#include "engine/problems.h"

#include <iostream>

namespace course {

bool Problems::attempt(const std::function<void()>& work)
{
    try {
        work();
        return true;
    } catch (const std::exception& error) {
        const QMutexLocker lock(&m_mutex);
        if (const QString message = error.what(); !m_messages.contains(message))
            m_messages << message;
        return false;
    }
}

QStringList Problems::messages() const
{
    const QMutexLocker lock(&m_mutex);
    return m_messages;
}

int Problems::report() const
{
    // messages() takes the mutex itself, so it must not be held here.
    for (const QString& message : messages())
        std::cerr << message.toStdString() << '\n';
    return messages().isEmpty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

} // namespace course
