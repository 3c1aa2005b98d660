/*
 * Binds a small list to a QML row whose cells take their width from the list's count, and checks
 * that new cells already see the new count. Each cell notes its width on completion, so the record
 * keeps the size it was made at, even if a binding corrects it later.
 */
#include "toolkit/data/list_model.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <gtest/gtest.h>

namespace toolkit {
namespace {

class Names : public ListOf<QString> {
public:
    // The role is ignored because `name` is the only one.
    QVariant data(const QModelIndex& index, int) const override { return at(index.row()); }
    QHash<int, QByteArray> roleNames() const override { return {{Qt::DisplayRole, "name"}}; }
};

/// A row that shares its width among as many cells as the list counts, as the match game's board does.
constexpr auto sharedRow = R"(
import QtQuick
Row {
    id: row

    required property QtObject names
    readonly property real cellWidth: 120 / Math.max(1, names.count)
    property var madeWidths: []

    Repeater {
        model: row.names
        Item {
            required property string name
            width: row.cellWidth
            Component.onCompleted: row.madeWidths = row.madeWidths.concat([width])
        }
    }
})";

std::vector<double> madeWidths(const QObject& row)
{
    std::vector<double> widths;
    for (const QVariant& width : row.property("madeWidths").toList())
        widths.push_back(width.toDouble());
    return widths;
}

TEST(ListOf, AViewSizedByTheCountMakesTheNewDelegatesAtTheirOwnSize)
{
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData(sharedRow, {});
    Names names;
    names.replaceAll({"a", "b"});
    // Declared after the engine and the list, the row is destroyed before both.
    const std::unique_ptr<QObject> row(
        component.createWithInitialProperties({{"names", QVariant::fromValue(&names)}}));
    ASSERT_TRUE(row) << component.errorString().toStdString();
    EXPECT_EQ(madeWidths(*row), (std::vector<double>{60, 60}));

    for (const QStringList& next :
         {QStringList{"a", "b", "c", "d"}, QStringList{"a", "b", "c"}, QStringList{}}) {
        // Emptying the record leaves only the cells made by the next replacement to be compared.
        row->setProperty("madeWidths", QVariantList());
        names.replaceAll(next);
        // Going from two names to four must make four cells of 120 / 4 = 30; one made before the
        // count changed would note 60. Names that stay, such as a and b, are expected again
        // because their cells are made anew. An empty list expects no widths, and the maximum
        // keeps the divisor from being zero.
        const std::vector<double> ownWidth(next.size(), 120.0 / std::max<qsizetype>(1, next.size()));
        EXPECT_EQ(madeWidths(*row), ownWidth) << next.size() << " names";
    }
}

} // namespace
} // namespace toolkit
