#pragma once

#include "platform/qt/sqlite_store_file.h"
#include "toolkit/data/store.h"

#include <QSet>

#include <functional>

namespace faults {

/// What the store of a program that was cut off must still be: a file that opens whole, with every key that
/// it held at the last look, and a launch count that went up by the launches that were saved since.
class KeptStore {
public:
    explicit KeptStore(QString path)
        : m_path(std::move(path))
    {
    }

    /// Looks at the file as it is now, and remembers it for the next look. `alsoCheck` is given the store,
    /// opened as the program opens it.
    void expectKept(unsigned launchesSaved, const std::function<void(toolkit::Store&)>& alsoCheck = {});

private:
    QSet<QString> keysInFile();

    QString m_path;
    QSet<QString> m_keys;
    unsigned m_launches = 0;
};

} // namespace faults
