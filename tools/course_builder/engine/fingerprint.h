#pragma once

#include <QByteArray>
#include <QString>

namespace course {

/// A digest of everything that a result is made from, blind to file times and to where the project lies.
class Fingerprint {
public:
    [[nodiscard]] Fingerprint with(const QByteArray& bytes) const;
    [[nodiscard]] Fingerprint withText(const QString& text) const;
    [[nodiscard]] Fingerprint withFile(const QString& path) const;
    [[nodiscard]] Fingerprint withFolder(const QString& folder) const;

    QByteArray hex() const { return m_digest.toHex(); }

private:
    QByteArray m_digest;
};

} // namespace course
