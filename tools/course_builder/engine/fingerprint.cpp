/*
 * Chains MD5 digests: a step hashes the digest so far followed by the new bytes, so the result
 * depends on the order of the steps as well as on their contents.
 */
#include "engine/fingerprint.h"

#include "engine/files.h"

#include <QCryptographicHash>

namespace course {

Fingerprint Fingerprint::with(const QByteArray& bytes) const
{
    QCryptographicHash hash(QCryptographicHash::Md5);
    hash.addData(m_digest);
    hash.addData(bytes);

    Fingerprint extended;
    extended.m_digest = hash.result();
    return extended;
}

Fingerprint Fingerprint::withText(const QString& text) const
{
    return with(text.toUtf8());
}

Fingerprint Fingerprint::withFile(const QString& path) const
{
    return with(readFile(path));
}

Fingerprint Fingerprint::withFolder(const QString& folder) const
{
    Fingerprint extended = *this;
    // The relative name goes in ahead of the contents, so renaming a file changes the digest too.
    for (const QString& file : filesUnder(folder))
        extended = extended.withText(file).withFile(folder + '/' + file);
    return extended;
}

} // namespace course
