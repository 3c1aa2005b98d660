#pragma once

#include "platform/store_file.h"
#include "toolkit/data/decoder.h"
#include "toolkit/data/imprint.h"

#include <QSet>

namespace toolkit {

/// The app-wide key-value store. A value is decoded at its first read, and every read of a run gives the same
/// shared records and lists. Nothing reaches the device until a save.
class Store {
public:
    explicit Store(platform::StoreFile& file)
        : m_file(file)
    {
    }

    /// Nothing for a key that was never set, or whose value is not a `T`.
    template <class T>
    std::optional<T> read(const QString& key)
    {
        const auto held = m_entries.constFind(key);
        if (held != m_entries.cend()) {
            if (const T* value = std::any_cast<T>(&held->value))
                return *value;
            const auto converted = Decoder::decode<T>(held->encode(held->value).bytes);
            return converted ? std::optional(converted->value) : std::nullopt;
        }

        const auto bytes = m_file.read(key);
        const auto decoded = bytes ? Decoder::decode<T>(*bytes) : std::nullopt;
        if (!decoded || isNull(decoded->value))
            return std::nullopt;
        m_entries.insert(key, {decoded->value, &encodeAs<T>, &retakeAs<T>, *bytes});
        if (decoded->canChange) {
            m_changeable.insert(key);
            m_entries[key].retakeImprint();
        }
        return decoded->value;
    }

    template <class T>
    void set(const QString& key, T value)
    {
        Entry& entry = m_entries[key];
        entry.value = std::move(value);
        entry.encode = &encodeAs<T>;
        entry.retake = &retakeAs<T>;
        m_mayDiffer.insert(key);
    }
    void set(const QString& key, const char* text) { set(key, QString(text)); }

    /// Makes the file equal memory, in one durable step. After a failure the values wait for the next save.
    bool save();

private:
    struct Entry {
        std::any value;
        Encoder::Result (*encode)(const std::any&) = nullptr;
        bool (*retake)(Imprint&, const std::any&) = nullptr;
        QByteArray inFile;
        Imprint imprint;

        /// True if the value has changed since the last time.
        bool retakeImprint() { return retake(imprint, value); }
    };

    template <class T>
    static Encoder::Result encodeAs(const std::any& value)
    {
        return Encoder::encode(std::any_cast<const T&>(value));
    }

    template <class T>
    static bool retakeAs(Imprint& imprint, const std::any& value)
    {
        return imprint.retake(std::any_cast<const T&>(value));
    }

    template <class T>
    static bool isNull(const T& value)
    {
        if constexpr (requires { typename T::element_type; })
            return !value;
        return false;
    }

    platform::StoreFile& m_file;
    QHash<QString, Entry> m_entries;
    /// Keys whose value was set, or found changed, since the last save.
    QSet<QString> m_mayDiffer;
    /// Keys whose value someone else can change in place.
    QSet<QString> m_changeable;
};

} // namespace toolkit
