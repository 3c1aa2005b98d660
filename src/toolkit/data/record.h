#pragma once

#include <QMetaEnum>
#include <QVariantMap>

#include <memory>
#include <optional>

namespace toolkit {

/// A record or list that several holders share: what one of them changes, all see, and the next save writes.
/// `Ref<const T>` promises that it never changes, which spares the store from looking at it again.
template <class T>
using Ref = std::shared_ptr<T>;

template <class T>
Ref<T> makeRef(T value = {})
{
    return std::make_shared<T>(std::move(value));
}

/// A struct that lists its fields once, for saving, loading, copying and showing:
///
///     void fields(auto&& field) { field("mp3", mp3); field("isLoad", isLoad); }
template <class T>
concept Record = requires(T record, void (*field)(const char*, ...))
{
    &T::template fields<decltype(field)>;
};

template <Record T>
void forEachField(const T& record, auto&& visit)
{
    const_cast<T&>(record).fields([&](const char* name, const auto& value) { visit(name, value); });
}

/// The text of a state at the edges of the app: the name of its Q_ENUM value, with a small first letter.
template <class Enum>
QString nameOf(Enum value)
{
    const QString key = QMetaEnum::fromType<Enum>().valueToKey(static_cast<int>(value));
    return key.left(1).toLower() + key.mid(1);
}

template <class Enum>
std::optional<Enum> enumNamed(const QString& name)
{
    const QByteArray key = (name.left(1).toUpper() + name.mid(1)).toUtf8();
    bool isKnown = false;
    const int value = QMetaEnum::fromType<Enum>().keyToValue(key, &isKnown);
    return isKnown ? std::optional(static_cast<Enum>(value)) : std::nullopt;
}

/// The texts, numbers and Booleans of a record, by name, for a look.
template <Record T>
QVariantMap plainFields(const T& record)
{
    QVariantMap map;
    forEachField(record, [&]<class Field>(const char* name, const Field& value) {
        if constexpr (std::is_arithmetic_v<Field> || std::same_as<Field, QString>)
            map.insert(name, QVariant::fromValue(value));
    });
    return map;
}

} // namespace toolkit
