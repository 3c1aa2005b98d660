#pragma once

#include "toolkit/data/list_model.h"
#include "toolkit/data/record.h"

namespace toolkit {

/// A list of shared records that can be stored and shown. Its roles are the record's plain fields.
template <class T>
class ObservableList : public ListOf<Ref<T>> {
public:
    using ListOf<Ref<T>>::ListOf;

    /// Has the views read every row again, after records were changed in place.
    void refresh()
    {
        if (!this->isEmpty())
            emit this->dataChanged(this->index(0), this->index(this->count() - 1));
    }

    QHash<int, QByteArray> roleNames() const override
    {
        QHash<int, QByteArray> names;
        for (const QString& field : fieldNames())
            names.insert(Qt::UserRole + int(names.size()), field.toLatin1());
        return names;
    }
    QVariant data(const QModelIndex& index, int role) const override
    {
        const Ref<T> record = this->items().value(index.row());
        return record ? plainFields(*record).value(fieldNames().value(role - Qt::UserRole)) : QVariant();
    }

private:
    static const QStringList& fieldNames()
    {
        static const QStringList names = plainFields(T{}).keys();
        return names;
    }
};

} // namespace toolkit
