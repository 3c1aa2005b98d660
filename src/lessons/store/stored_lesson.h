#pragma once

#include "lessons/store/media_queue.h"

#include <optional>

namespace lessons {

/// What the store holds of one lesson in one mother language. Whatever changes it also saves it.
class StoredLesson {
public:
    StoredLesson(QString language, unsigned id)
        : m_language(std::move(language))
        , m_id(id)
    {
    }

    /// The ids of the lessons that are complete in a language, ascending.
    static QList<unsigned> completeIn(const QString& language);

    const QString& language() const { return m_language; }
    unsigned id() const { return m_id; }

    /// Nothing until the lesson's file has been read in this language, or if what was stored is damaged.
    /// Its local addresses point into today's storage folder, whichever one they were stored with.
    std::optional<Lesson> lesson() const;
    std::optional<MediaQueue> queue() const;
    bool isComplete() const;

    void keep(const Lesson& lesson, const MediaQueue& queue) const;
    void keep(const MediaQueue& queue) const;
    void markComplete() const;

private:
    QString prefix() const;

    QString m_language;
    unsigned m_id;
};

} // namespace lessons
