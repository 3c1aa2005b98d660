#pragma once

#include <QString>

namespace support {

/// From now on, a warning from Qt or QML fails the running test.
void failOnWarnings();

/// Lets warnings that contain `text` pass for as long as it lives, and fails the test if none came.
class ExpectedWarning {
public:
    explicit ExpectedWarning(QString text);
    ~ExpectedWarning();
    Q_DISABLE_COPY_MOVE(ExpectedWarning)

    bool accept(const QString& message);

private:
    QString m_text;
    bool m_hasCome = false;
};

} // namespace support
