#pragma once

#include "toolkit/data/list_model.h"
#include "toolkit/panels/panel.h"

namespace toolkit {

/// Child panels that come and go, as a model whose one role is `panel`: their look serves as its delegate.
template <class T = Panel>
class PanelList : public ListOf<T*> {
public:
    explicit PanelList(QObject* host)
        : ListOf<T*>(host)
    {
    }

    /// Makes a panel of the host from the constructor arguments that follow the host, and appends it.
    template <std::derived_from<T> Made = T, class... Arguments>
    Made* add(Arguments&&... arguments)
    {
        auto* panel = new Made(this->QObject::parent(), std::forward<Arguments>(arguments)...);
        this->append(panel);
        return panel;
    }
    void removeAt(int row) { this->takeAt(row)->remove(); }
    void clear()
    {
        for (T* panel : this->replaceAll({}))
            panel->remove();
    }

    QHash<int, QByteArray> roleNames() const override { return {{Qt::UserRole, "panel"}}; }
    QVariant data(const QModelIndex& index, int) const override
    {
        return QVariant::fromValue<QObject*>(this->items().value(index.row()));
    }
};

} // namespace toolkit
