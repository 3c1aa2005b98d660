#pragma once

#include <QString>

namespace support {

/// From now on, a warning from Qt or QML fails the running test.
void failOnWarnings();

/// Lets warnings that contain `text` pass for as long as it lives.
class ExpectedWarning {
public:
    enum Certainty { MustCome, MayCome };

    explicit ExpectedWarning(QString text, Certainty certainty = MustCome);
    ~ExpectedWarning();
    Q_DISABLE_COPY_MOVE(ExpectedWarning)

    bool accept(const QString& message);

private:
    QString m_text;
    bool m_isOwed;
};

} // namespace support
