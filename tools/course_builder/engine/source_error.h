#pragma once

#include <QString>

#include <stdexcept>

namespace course {

/// A reason why the course cannot be made, and the place in the sources that is to blame.
class SourceError : public std::runtime_error {
public:
    SourceError(const QString& place, const QString& reason)
        : std::runtime_error((place + ": " + reason).toStdString())
    {
    }
};

} // namespace course
