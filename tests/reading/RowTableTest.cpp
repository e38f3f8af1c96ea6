// SPDX-License-Identifier: GPL-3.0-or-later
#include "reading/RowTable.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// Builds 50,000 rows, every tenth a group and every seventh with a unit; row 7's unit is the long
// text and the others' is "FPS". The checked rows 0, 7, 8, 12345 and 49999 cover both kinds, the
// long cell, a row without a unit, and the last row.
TEST(RowTable, KeepsEveryTextOfManyRowsAndLongOnes) {
    RowTable table;
    const QString longText = QString(3 * 1024 * 1024, u'\u00E9');  // 6 MB of UTF-8: a block of its own
    for (int i = 0; i < 50000; ++i) {
        const int row =
            table.appendRow(i % 10 == 0 ? RowKind::Group : RowKind::Result, QStringLiteral("Test %1 \u20AC").arg(i));
        ASSERT_EQ(row, i);
        table.setRowCell(row, RowText::Value, QString::number(i * 1.5, 'f', 1));
        if (i % 7 == 0) table.setRowCell(row, RowText::Unit, i == 7 ? longText : QStringLiteral("FPS"));
        table.setRowCell(row, RowText::Status, QStringLiteral("OK"));
        table.setRowValue(row, QString::number(i));
    }
    EXPECT_EQ(table.rowCount(), 50000);
    for (const int i : {0, 7, 8, 12345, 49999}) {
        EXPECT_EQ(table.rowName(i), QStringLiteral("Test %1 \u20AC").arg(i));
        EXPECT_EQ(table.rowKind(i), i % 10 == 0 ? RowKind::Group : RowKind::Result);
        // A result row's text is its name after three blanks, and a group's is the name alone.
        EXPECT_EQ(table.rowText(i), (i % 10 == 0 ? "" : "   ") + QStringLiteral("Test %1 \u20AC").arg(i));
        EXPECT_EQ(table.rowCell(i, RowText::Value), QString::number(i * 1.5, 'f', 1));
        EXPECT_EQ(table.rowCell(i, RowText::Unit), i == 7 ? longText : i % 7 == 0 ? QStringLiteral("FPS") : QString());
        EXPECT_EQ(table.rowValue(i), QString::number(i));
    }
    // A cell set again shows its last text.
    table.setRowCell(3, RowText::Value, QStringLiteral("again"));
    EXPECT_EQ(table.rowCell(3, RowText::Value), "again");
    // A row past the end and the Plain cell both throw std::out_of_range, while rowText of row -1
    // gives empty text instead.
    EXPECT_THROW(table.setRowCell(50000, RowText::Value, "x"), std::out_of_range);
    EXPECT_THROW(table.setRowCell(0, RowText::Plain, "x"), std::out_of_range);
    EXPECT_EQ(table.rowText(-1), "");
    table.clear();
    EXPECT_EQ(table.rowCount(), 0);
    // A cleared table starts again from its first, smallest buffers.
    EXPECT_EQ(table.appendRow(RowKind::Group, QStringLiteral("again")), 0);
    table.setRowCell(0, RowText::Value, QStringLiteral("1.5"));
    EXPECT_EQ(table.rowText(0), "again");
    EXPECT_EQ(table.rowCell(0, RowText::Value), "1.5");
}

}  // namespace
