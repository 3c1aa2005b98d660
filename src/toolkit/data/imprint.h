#pragma once

#include "toolkit/data/observable_list.h"
#include "toolkit/data/xml.h"

#include <variant>
#include <vector>

namespace toolkit {

/// The texts and numbers that a value held when it was last looked at. Comparing with them tells whether the
/// value has changed, at a small part of the cost of encoding it.
class Imprint {
public:
    /// Takes the imprint anew. False if it has stayed the same.
    template <class T>
    bool retake(const T& value)
    {
        m_next = 0;
        m_differs = false;
        visit(value);
        m_leaves.resize(m_next);
        return m_differs;
    }

private:
    using Leaf = std::variant<std::monostate, qint64, double, QString, QByteArray, const void*>;

    template <class T>
    void note(const T& leaf)
    {
        if (m_next == m_leaves.size())
            m_leaves.emplace_back();
        Leaf& kept = m_leaves[m_next++];
        if (const T* before = std::get_if<T>(&kept); !before || *before != leaf) {
            kept = leaf;
            m_differs = true;
        }
    }

    template <class T>
    void visit(const T& value)
    {
        if constexpr (Record<T>)
            forEachField(value, [this](const char*, const auto& field) { visit(field); });
        else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>)
            note(static_cast<qint64>(value));
        else
            note(value);
    }

    void visit(const XmlDocument& document) { visit(document.source()); }

    template <class T>
    void visit(const std::optional<T>& value)
    {
        visit(value.has_value());
        if (value)
            visit(*value);
    }

    template <class... Kinds>
    void visit(const std::variant<Kinds...>& value)
    {
        visit(value.index());
        std::visit([this](const auto& held) { this->visit(held); }, value);
    }

    template <class T>
    void visit(const QList<T>& list)
    {
        visit(list.size());
        for (const T& item : list)
            visit(item);
    }

    template <class T>
    void visit(const ObservableList<T>& list)
    {
        visit(list.items());
    }

    template <class T>
    void visit(const Ref<T>& shared)
    {
        note<const void*>(shared.get());
        if (shared)
            visit(*shared);
    }

    std::vector<Leaf> m_leaves;
    size_t m_next = 0;
    bool m_differs = false;
};

} // namespace toolkit
