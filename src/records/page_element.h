#pragma once

#include "toolkit/data/record.h"

#include <variant>

namespace records {

struct TableColumn {
    /// The column's share of the width: a whole number, as text.
    QString maxNum;
    QString text;

    void fields(auto&& field)
    {
        field("maxNum", maxNum);
        field("text", text);
    }
};

struct TableRowTitle {
    /// How many rows the title spans: a whole number, as text.
    QString rowNum;
    QString text;

    void fields(auto&& field)
    {
        field("rowNum", rowNum);
        field("text", text);
    }
};

/// The titles of a table. Its cells come from the page's slides.
struct TableContent {
    QList<TableColumn> columnArray;
    /// Empty for a table without row titles.
    QList<TableRowTitle> rowArray;
    unsigned rowNum = 0;

    void fields(auto&& field)
    {
        field("columnArray", columnArray);
        field("rowArray", rowArray);
        field("rowNum", rowNum);
    }
};

/// One block of a basics page: a heading, a paragraph, a group of words, a table or a picture.
struct PageElement {
    QString type;
    /// A table record for the type "table", else a text.
    std::variant<QString, TableContent> content;

    void fields(auto&& field)
    {
        field("type", type);
        field("content", content);
    }
};

using PageElements = QList<PageElement>;

} // namespace records
