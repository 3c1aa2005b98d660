#pragma once

#include <QString>

#include <stdexcept>

namespace platform {

/// A reason why the app cannot start, worded for the person who started it.
class SetupError : public std::runtime_error {
public:
    explicit SetupError(const QString& reason)
        : std::runtime_error(reason.toStdString())
    {
    }
};

} // namespace platform
