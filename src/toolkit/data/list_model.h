#pragma once

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>

namespace toolkit {

/// A list as a look sees it.
class ListModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by a panel")
    Q_PROPERTY(int count READ count NOTIFY countChanged)
public:
    using QAbstractListModel::QAbstractListModel;

    int count() const { return rowCount(); }

signals:
    void countChanged();
};

/// A list that tells its views of every change. Subclasses say how an item reads as roles.
template <class Item>
class ListOf : public ListModel {
public:
    using ListModel::ListModel;

    const QList<Item>& items() const { return m_items; }
    const Item& at(qsizetype row) const { return m_items.at(row); }
    bool isEmpty() const { return m_items.isEmpty(); }
    auto begin() const { return m_items.cbegin(); }
    auto end() const { return m_items.cend(); }
    int rowCount(const QModelIndex& parent = {}) const override
    {
        return parent.isValid() ? 0 : int(m_items.size());
    }

    void append(Item item) { insert(count(), std::move(item)); }
    void insert(int row, Item item)
    {
        beginInsertRows({}, row, row);
        m_items.insert(row, std::move(item));
        endInsertRows();
        emit countChanged();
    }
    Item takeAt(int row)
    {
        beginRemoveRows({}, row, row);
        Item item = m_items.takeAt(row);
        endRemoveRows();
        emit countChanged();
        return item;
    }
    /// Gives back the items that were there. The new count is told before the views make the new delegates,
    /// so that a look sized by the count lays them out once, at their own size.
    QList<Item> replaceAll(QList<Item> items)
    {
        beginResetModel();
        m_items.swap(items);
        emit countChanged();
        endResetModel();
        return items;
    }

private:
    QList<Item> m_items;
};

} // namespace toolkit
