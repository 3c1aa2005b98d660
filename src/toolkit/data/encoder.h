/*
 * Streams a value as CBOR in one pass: write is overloaded by type, and containers and records
 * call it again for their parts. A tag goes out right before the value it marks. Shared objects
 * are recognised by address and written out once, so the bytes keep which parts were shared.
 */
#pragma once

#include "toolkit/data/observable_list.h"
#include "toolkit/data/xml.h"

#include <QCborStreamWriter>

#include <variant>

namespace toolkit {

/// The CBOR tags that keep the kinds of stored values apart.
namespace tag {
/// [id, value] where a shared value first appears, [id] after that.
inline constexpr QCborTag shared{7001};
inline constexpr QCborTag xml{7002};
inline constexpr QCborTag observableList{7003};
/// [index of the alternative, value]
inline constexpr QCborTag variant{7004};
} // namespace tag

/// Writes one value, with everything that it refers to, as CBOR.
class Encoder {
public:
    struct Result {
        QByteArray bytes;
        /// Someone who shares a part of the value can change it.
        bool canChange;
    };

    template <class T>
    static Result encode(const T& value)
    {
        Encoder encoder;
        encoder.write(value);
        return {encoder.m_bytes, encoder.m_canChange};
    }

private:
    // Takes real bools only, so that a pointer or a number cannot slip in through conversion.
    void write(std::same_as<bool> auto value) { m_out.append(value); }
    void write(double value) { m_out.append(value); }
    void write(int value) { m_out.append(value); }
    void write(unsigned value) { m_out.append(value); }
    void write(qint64 value) { m_out.append(value); }
    void write(const QString& text) { m_out.append(QStringView(text)); }
    void write(const QByteArray& bytes) { m_out.append(bytes); }

    void write(const XmlDocument& document)
    {
        m_out.append(tag::xml);
        write(document.source());
    }

    // Stored by name, so renumbering the constants keeps stored data readable, but renaming one
    // does not.
    template <class Enum>
    requires std::is_enum_v<Enum>
    void write(Enum state) { write(nameOf(state)); }

    template <class T>
    void write(const std::optional<T>& value)
    {
        value ? write(*value) : m_out.appendNull();
    }

    template <class... Kinds>
    void write(const std::variant<Kinds...>& value)
    {
        m_out.append(tag::variant);
        m_out.startArray(2);
        // This number depends on the order of Kinds, so reordering them changes what stored data
        // means.
        write(qint64(value.index()));
        std::visit([this](const auto& held) { write(held); }, value);
        m_out.endArray();
    }

    template <class T>
    void write(const QList<T>& list)
    {
        m_out.startArray(list.size());
        for (const T& item : list)
            write(item);
        m_out.endArray();
    }

    template <class T>
    void write(const ObservableList<T>& list)
    {
        m_out.append(tag::observableList);
        write(list.items());
    }

    template <Record T>
    void write(const T& record)
    {
        // Opened without a length, as the fields are not counted before they are visited.
        m_out.startMap();
        forEachField(record, [this](const char* name, const auto& value) {
            m_out.append(QLatin1String(name));
            write(value);
        });
        m_out.endMap();
    }

    template <class T>
    void write(const Ref<T>& shared)
    {
        if (!shared)
            return m_out.appendNull();

        m_canChange = m_canChange || !std::is_const_v<T>;
        const bool isNew = !m_ids.contains(shared.get());
        // The size is taken before the insertion, so ids run 0, 1, 2. A list that holds one record
        // twice is written as [0, record] and then [0].
        if (isNew)
            m_ids.insert(shared.get(), m_ids.size());
        m_out.append(tag::shared);
        m_out.startArray(isNew ? 2 : 1);
        write(m_ids.value(shared.get()));
        if (isNew)
            write(*shared);
        m_out.endArray();
    }

    // Must stay declared before m_out, whose constructor receives its address.
    QByteArray m_bytes;
    QCborStreamWriter m_out{&m_bytes};
    QHash<const void*, qint64> m_ids;
    bool m_canChange = false;
};

} // namespace toolkit
