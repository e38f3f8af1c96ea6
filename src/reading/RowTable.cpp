#include "RowTable.h"

#include <algorithm>
#include <cstring>

#include <QStringEncoder>
#include <stdexcept>

namespace {

constexpr int PlaceBits = 20;
constexpr std::uint32_t BlockBytes = std::uint32_t(1) << PlaceBits;

}  // namespace

RowTable::Span RowTable::Store(const QString& text) {
    if (text.isEmpty()) return {};
    QStringEncoder utf8(QStringEncoder::Utf8);
    const auto room = std::uint64_t(utf8.requiredSpace(text.size()));
    if (room > 0xFFFFFFFFu || m_blocks.size() >= (std::size_t(1) << (32 - PlaceBits)))
        throw std::length_error("the rows do not fit");
    if (m_blocks.empty() || m_blockSizes.back() - m_used < room) {
        const auto size = std::uint32_t(std::max<std::uint64_t>(BlockBytes, room));
        m_blocks.push_back(std::make_unique_for_overwrite<char[]>(size));
        m_blockSizes.push_back(size);
        m_used = 0;
    }
    char* start = m_blocks.back().get() + m_used;
    const char* end = utf8.appendToBuffer(start, text);
    const Span span{(std::uint32_t(m_blocks.size() - 1) << PlaceBits) | m_used, std::uint32_t(end - start)};
    // A block of its own (longer than the usual) is full at once.
    m_used = m_blockSizes.back() > BlockBytes ? m_blockSizes.back() : m_used + span.length;
    return span;
}

QString RowTable::Text(const Span& span) const {
    if (span.length == 0) return {};
    const char* block = m_blocks[span.where >> PlaceBits].get();
    return QString::fromUtf8(block + (span.where & (BlockBytes - 1)), qsizetype(span.length));
}

RowTable::Row& RowTable::At(int row) {
    if (row < 0 || row >= rowCount()) throw std::out_of_range("no such row");
    return m_rows[size_t(row)];
}

int RowTable::appendRow(const QString& text) {
    Row row;
    row.texts[0] = Store(text);
    m_rows.push_back(row);
    return rowCount() - 1;
}

void RowTable::setRowForeColor(int row, OleColor color) { At(row).foreColor = color; }

void RowTable::setRowCell(int row, int cell, const QString& text) {
    if (cell < 1 || cell > 3) throw std::out_of_range("no such cell");
    Row& r = At(row);
    r.texts[cell] = Store(text);
}

void RowTable::setRowValue(int row, const QString& plain) { At(row).texts[4] = Store(plain); }

QString RowTable::rowValue(int row) const {
    if (row < 0 || row >= rowCount()) return {};
    return Text(m_rows[size_t(row)].texts[4]);
}

QString RowTable::rowText(int row) const {
    if (row < 0 || row >= rowCount()) return {};
    return Text(m_rows[size_t(row)].texts[0]);
}

QString RowTable::rowCell(int row, int cell) const {
    if (row < 0 || row >= rowCount() || cell < 1 || cell > 3) return {};
    return Text(m_rows[size_t(row)].texts[cell]);
}

OleColor RowTable::rowForeColor(int row) const {
    if (row < 0 || row >= rowCount()) return OleColors::Default;
    return m_rows[size_t(row)].foreColor;
}

void RowTable::clear() {
    m_rows.clear();
    m_rows.shrink_to_fit();
    m_blocks.clear();
    m_blockSizes.clear();
    m_used = 0;
}

void RowTable::CopyTo(RowWriter& writer) const {
    for (const Row& r : m_rows) {
        const int row = writer.appendRow(Text(r.texts[0]));
        if (r.foreColor != OleColors::Default) writer.setRowForeColor(row, r.foreColor);
        for (int cell = 1; cell <= 3; ++cell)
            if (r.texts[cell].length > 0) writer.setRowCell(row, cell, Text(r.texts[cell]));
        if (r.texts[4].length > 0) writer.setRowValue(row, Text(r.texts[4]));
    }
}

void RowWriter::appendRows(RowTable&& rows) {
    rows.CopyTo(*this);
    rows.clear();
}
