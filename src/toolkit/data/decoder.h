/*
 * Rebuilds a typed value from CBOR bytes. decode parses the bytes into a tree, and the read
 * overloads walk it, chosen by the type of the target and not by what is stored. A mismatch at
 * some depth travels up as false to decode, which drops the half-filled result. Each decode call
 * has its own Decoder, because shared ids have meaning only within one encoding.
 */
#pragma once

#include "toolkit/data/encoder.h"

#include <QCborArray>
#include <QCborMap>

#include <any>
#include <utility>

namespace toolkit {

/// Reads what Encoder wrote. Anything of another kind than the one asked for gives nothing.
class Decoder {
public:
    template <class T>
    struct Result {
        T value{};
        // Set once a non-null reference to a non-const value was met, so another holder could
        // alter a part of the value.
        bool canChange = false;
    };

    template <class T>
    static std::optional<Result<T>> decode(const QByteArray& bytes)
    {
        QCborParserError error;
        const QCborValue cbor = QCborValue::fromCbor(bytes, &error);
        Decoder decoder;
        Result<T> result;
        if (error.error != QCborError::NoError || !decoder.read(cbor, result.value))
            return std::nullopt;
        result.canChange = decoder.m_canChange;
        return result;
    }

private:
    // A wrong tag gives an undefined value, which the callers' toArray() or toByteArray() turns
    // into an empty one that then fails their checks.
    static QCborValue under(QCborTag tag, const QCborValue& cbor)
    {
        return cbor.isTag() && cbor.tag() == tag ? cbor.taggedValue() : QCborValue();
    }

    // Assigns even when the kind is wrong, so a target is meaningful only after true.
    // type_identity_t has T deduced from the target alone, and the value converts to it.
    template <class T>
    static bool take(bool isRightKind, T& into, std::type_identity_t<T> value)
    {
        into = std::move(value);
        return isRightKind;
    }

    bool read(const QCborValue& cbor, bool& into) { return take(cbor.isBool(), into, cbor.toBool()); }
    bool read(const QCborValue& cbor, QString& into) { return take(cbor.isString(), into, cbor.toString()); }
    bool read(const QCborValue& cbor, QByteArray& into)
    {
        return take(cbor.isByteArray(), into, cbor.toByteArray());
    }
    // Integers are accepted too, so a stored 3 reads as 3.0. NaN and infinities are refused.
    bool read(const QCborValue& cbor, double& into)
    {
        return take((cbor.isDouble() || cbor.isInteger()) && qIsFinite(cbor.toDouble()), into,
                    cbor.toDouble());
    }

    template <std::integral T>
    bool read(const QCborValue& cbor, T& into)
    {
        // A number that T cannot hold is refused instead of cut: 300 does not read into an
        // unsigned 8-bit type.
        return cbor.isInteger() &&
               take(std::in_range<T>(cbor.toInteger()), into, static_cast<T>(cbor.toInteger()));
    }

    bool read(const QCborValue& cbor, XmlDocument& into)
    {
        const auto document = XmlDocument::parse(under(tag::xml, cbor).toByteArray());
        return document && take(true, into, *document);
    }

    template <class Enum>
    requires std::is_enum_v<Enum>
    bool read(const QCborValue& cbor, Enum& into)
    {
        const auto state = enumNamed<Enum>(cbor.toString());
        return state && take(true, into, *state);
    }

    template <class T>
    bool read(const QCborValue& cbor, std::optional<T>& into)
    {
        into.reset();
        return cbor.isNull() || read(cbor, into.emplace());
    }

    template <class... Kinds>
    bool read(const QCborValue& cbor, std::variant<Kinds...>& into)
    {
        // The fold compares the stored index with 0, 1, 2 in turn: a stored 1 passes over the
        // first kind and emplaces the second. A missing index reads as -1, which matches none.
        const QCborArray pair = under(tag::variant, cbor).toArray();
        qint64 index = 0;
        return (
            (pair.at(0).toInteger(-1) == index++ && readWhole(pair.at(1), into.template emplace<Kinds>())) ||
            ...);
    }

    template <class T>
    bool read(const QCborValue& cbor, QList<T>& into)
    {
        into.clear();
        for (const QCborArray items = cbor.toArray(); const QCborValue& item : items) {
            if (!readWhole(item, into.emplaceBack()))
                return false;
        }
        // toArray() makes an empty array of another kind of value, which the loop alone would
        // accept.
        return cbor.isArray();
    }

    template <class T>
    bool read(const QCborValue& cbor, ObservableList<T>& into)
    {
        // Read into a plain list first, so that the target stays untouched on failure and its
        // views see a single reset on success.
        QList<Ref<T>> items;
        if (!read(under(tag::observableList, cbor), items))
            return false;
        into.replaceAll(items);
        return true;
    }

    /// A field that was not stored keeps its default, so records may gain fields between versions.
    template <Record T>
    bool read(const QCborValue& cbor, T& into)
    {
        const QCborMap map = cbor.toMap();
        bool isFine = cbor.isMap();
        into.fields([&](const char* name, auto& field) {
            const QCborValue stored = map.value(QLatin1String(name));
            isFine = isFine && (stored.isUndefined() || read(stored, field));
        });
        return isFine;
    }

    // Objects are made and looked up without const, so that a Ref<const T> and a Ref<T> with the
    // same id share one object.
    template <class T>
    bool read(const QCborValue& cbor, Ref<T>& into)
    {
        using Made = Ref<std::remove_const_t<T>>;
        into.reset();
        if (cbor.isNull())
            return true;

        m_canChange = m_canChange || !std::is_const_v<T>;
        const QCborArray entry = under(tag::shared, cbor).toArray();
        const qint64 id = entry.at(0).toInteger(-1);
        // Two entries bring the value itself, and one entry refers to an id read earlier. Both end
        // in the lookup below, which fails for an unknown id or one that holds another type.
        if (entry.size() == 2) {
            const Made made = std::make_shared<std::remove_const_t<T>>();
            if (!read(entry.at(1), *made))
                return false;
            m_shared.insert(id, made);
        }
        const std::any known = m_shared.value(id);
        const Made* found = std::any_cast<Made>(&known);
        return found && take(true, into, *found);
    }

    /// Lists and variants hold no null references, so their users need not check.
    template <class T>
    bool readWhole(const QCborValue& cbor, T& into)
    {
        if constexpr (requires { typename T::element_type; })
            return read(cbor, into) && into;
        else
            return read(cbor, into);
    }

    QHash<qint64, std::any> m_shared;
    bool m_canChange = false;
};

/// A copy that shares nothing with `value`. Two references to one record are still one record in it.
template <class T>
T deepCopy(const T& value)
{
    // value() throws if the encoding does not read back, as with a NaN or a null reference inside
    // a list.
    return Decoder::decode<T>(Encoder::encode(value).bytes).value().value;
}

} // namespace toolkit
