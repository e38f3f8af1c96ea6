#pragma once

#include "DocumentView.h"

#include <QString>

#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

// The rows of a results list held compactly: every text lives in a few large blocks of UTF-8,
// each row is a handful of offsets. A result file of many thousands of results costs little
// more than its texts, and growing never copies what is already there.
class RowTable final : public RowWriter {
public:
    RowTable() = default;
    RowTable(RowTable&&) noexcept = default;
    RowTable& operator=(RowTable&&) noexcept = default;

    // RowWriter; a row or cell out of range throws std::out_of_range.
    int appendRow(const QString& text) override;
    void setRowForeColor(int row, OleColor color) override;
    void setRowCell(int row, int cell, const QString& text) override;
    void setRowValue(int row, const QString& plain) override;

    int rowCount() const { return int(m_rows.size()); }
    // Out of range: the empty text, and the default colour.
    QString rowText(int row) const;
    QString rowCell(int row, int cell) const;
    QString rowValue(int row) const;
    OleColor rowForeColor(int row) const;
    void clear();

    // Writes every row into another writer, in order.
    void CopyTo(RowWriter& writer) const;

private:
    // Where a text lies: its block (high bits) and place in it (low bits), and its length in
    // bytes. A text longer than a block gets a block of its own.
    struct Span {
        std::uint32_t where = 0;
        std::uint32_t length = 0;
    };
    struct Row {
        Span texts[5];  // the row's text, cells 1 to 3, the plain value
        OleColor foreColor = OleColors::Default;
    };

    Span Store(const QString& text);
    QString Text(const Span& span) const;
    Row& At(int row);

    std::deque<Row> m_rows;
    std::vector<std::unique_ptr<char[]>> m_blocks;
    std::vector<std::uint32_t> m_blockSizes;
    std::uint32_t m_used = 0;  // in the last block
};
