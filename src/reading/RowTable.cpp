// SPDX-License-Identifier: GPL-3.0-or-later
#include "reading/RowTable.h"

#include <QStringEncoder>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>
#include <stdexcept>
#include <utility>

namespace {

// A Span's place packs the block's index above its low 21 bits and the byte offset within the
// block in them, so a usual block holds 2 MiB (1 << 21 = 2097152 bytes) and at most 2048 block
// indexes fit in 32 bits.
constexpr int PlaceBits = 21;
constexpr std::uint32_t BlockBytes = std::uint32_t(1) << PlaceBits;

}  // namespace

RowTable::HeapBuffer::~HeapBuffer() { std::free(m_data); }

RowTable::HeapBuffer::HeapBuffer(HeapBuffer&& other) noexcept
    : m_data(std::exchange(other.m_data, nullptr)), m_capacity(std::exchange(other.m_capacity, 0)) {}

RowTable::HeapBuffer& RowTable::HeapBuffer::operator=(HeapBuffer&& other) noexcept {
    if (this != &other) {
        std::free(m_data);
        m_data = std::exchange(other.m_data, nullptr);
        m_capacity = std::exchange(other.m_capacity, 0);
    }
    return *this;
}

// Grows to a power-of-two multiple of 4096 at least as large as needed, capped at limit: from
// capacity 0, needing 5000 gives 4096, then 8192. Callers keep needed within limit. A failed
// realloc leaves the old data and capacity as they were.
void RowTable::HeapBuffer::Reserve(std::size_t needed, std::size_t limit) {
    if (needed <= m_capacity) return;
    std::size_t next = std::max<std::size_t>(m_capacity * 2, 4096);
    while (next < needed) next *= 2;
    next = std::min(next, limit);
    void* grown = std::realloc(m_data, next);
    if (!grown) throw std::bad_alloc();
    m_data = static_cast<char*>(grown);
    m_capacity = next;
}

// Stores text as UTF-8 and answers where it lies; an empty text is the zero Span, whose length 0
// every reader takes as empty.
RowTable::Span RowTable::Store(const QString& text, int slot) {
    if (text.isEmpty()) return {};
    // A short text repeated in the same cell, such as a unit or "OK", shares the bytes of its last
    // store.
    if (text == m_lastText[slot]) return m_lastSpan[slot];
    QStringEncoder utf8(QStringEncoder::Utf8);
    // requiredSpace is an upper bound on the UTF-8 length; only the bytes actually written are
    // counted in the span and in m_used.
    const auto room = std::uint64_t(utf8.requiredSpace(text.size()));
    if (room > 0xFFFFFFFFu || m_blocks.size() + 1 >= (std::size_t(1) << (32 - PlaceBits)))
        throw std::length_error("the rows do not fit");
    char* start = nullptr;
    // Texts go into the first buffer, grown as needed, until it would pass HeapBytes; from then on
    // every text goes into the 2 MiB blocks.
    if (m_blocks.empty() && m_used + room <= HeapBytes) {
        m_firstBlock.Reserve(m_used + room, HeapBytes);
        start = m_firstBlock.data() + m_used;
    } else {
        if (m_blocks.empty() || m_blocks.back().size() - m_used < room) {
            // A text longer than a block gets a block of exactly its own size, at offset 0.
            m_blocks.emplace_back(std::max<std::uint64_t>(BlockBytes, room));
            m_used = 0;
        }
        start = m_blocks.back().data() + m_used;
    }
    const char* end = utf8.appendToBuffer(start, text);
    // The first buffer is block index 0; each later block's index is the count of blocks after it
    // was added.
    const Span span{(std::uint32_t(m_blocks.size()) << PlaceBits) | m_used, std::uint32_t(end - start)};
    // A block of its own (longer than the usual) is full at once.
    m_used = !m_blocks.empty() && m_blocks.back().size() > BlockBytes ? std::uint32_t(m_blocks.back().size())
                                                                      : m_used + span.length;
    // Only short texts are remembered, so comparing against the last one stays cheap.
    if (text.size() <= 16) {
        m_lastText[slot] = text;
        m_lastSpan[slot] = span;
    }
    return span;
}

QString RowTable::Text(const Span& span) const {
    if (span.length == 0) return {};
    const char* block = BlockData(span.where >> PlaceBits);
    return QString::fromUtf8(block + (span.where & (BlockBytes - 1)), qsizetype(span.length));
}

// Takes every buffer and block; the other is left empty, its vectors cleared explicitly so it
// holds no rows.
RowTable& RowTable::operator=(RowTable&& other) noexcept {
    if (this == &other) return *this;
    m_firstRows = std::move(other.m_firstRows);
    m_rowChunks = std::move(other.m_rowChunks);
    m_firstBlock = std::move(other.m_firstBlock);
    m_blocks = std::move(other.m_blocks);
    m_rowCount = std::exchange(other.m_rowCount, 0);
    m_used = std::exchange(other.m_used, 0);
    for (int slot = 0; slot < RowTextCount; ++slot) {
        m_lastText[slot] = std::exchange(other.m_lastText[slot], QString());
        m_lastSpan[slot] = std::exchange(other.m_lastSpan[slot], Span{});
    }
    other.m_rowChunks.clear();
    other.m_blocks.clear();
    return *this;
}

RowTable::Row& RowTable::At(int row) {
    if (row < 0 || row >= rowCount()) throw std::out_of_range("no such row");
    return *RowAt(row);
}

// The name is stored before any row memory grows, so a failed store adds no row.
int RowTable::appendRow(RowKind kind, const QString& name) {
    Row row;
    row.texts[int(RowText::Name)] = Store(name, int(RowText::Name));
    row.kind = kind;
    const auto count = std::size_t(m_rowCount);
    // The first HeapRows rows live in one growing buffer; after them, a new chunk of RowsPerChunk
    // rows is added only when every chunk is full, e.g. the first chunk when count reaches
    // HeapRows exactly.
    if (count < HeapRows)
        m_firstRows.Reserve((count + 1) * sizeof(Row), HeapRows * sizeof(Row));
    else if (count - HeapRows == m_rowChunks.size() * RowsPerChunk)
        m_rowChunks.emplace_back(RowsPerChunk * sizeof(Row));
    new (RowAt(m_rowCount)) Row(row);
    return m_rowCount++;
}

void RowTable::setRowCell(int row, RowText cell, const QString& text) {
    // The name is set only by appendRow and the plain value only by setRowValue.
    if (cell == RowText::Name || cell == RowText::Plain) throw std::out_of_range("no such cell");
    Row& r = At(row);
    r.texts[int(cell)] = Store(text, int(cell));
}

void RowTable::setRowValue(int row, const QString& plain) {
    At(row).texts[int(RowText::Plain)] = Store(plain, int(RowText::Plain));
}

QString RowTable::rowValue(int row) const {
    if (row < 0 || row >= rowCount()) return {};
    return Text(RowAt(row)->texts[int(RowText::Plain)]);
}

// The view points into the table's own storage: it holds only until clear or a move.
QByteArrayView RowTable::rowUtf8(int row, RowText text) const {
    if (row < 0 || row >= rowCount()) return {};
    const Span& span = RowAt(row)->texts[int(text)];
    if (span.length == 0) return {};
    return {BlockData(span.where >> PlaceBits) + (span.where & (BlockBytes - 1)), qsizetype(span.length)};
}

RowKind RowTable::rowKind(int row) const {
    // A row out of range reads as a group with no texts.
    if (row < 0 || row >= rowCount()) return RowKind::Group;
    return RowAt(row)->kind;
}

QString RowTable::rowName(int row) const {
    if (row < 0 || row >= rowCount()) return {};
    return Text(RowAt(row)->texts[int(RowText::Name)]);
}

QString RowTable::rowCell(int row, RowText cell) const {
    if (row < 0 || row >= rowCount() || cell == RowText::Name || cell == RowText::Plain) return {};
    return Text(RowAt(row)->texts[int(cell)]);
}

void RowTable::clear() {
    m_firstRows = HeapBuffer();
    m_rowChunks.clear();
    m_rowCount = 0;
    m_firstBlock = HeapBuffer();
    m_blocks.clear();
    m_used = 0;
    for (int slot = 0; slot < RowTextCount; ++slot) {
        m_lastText[slot].clear();
        m_lastSpan[slot] = {};
    }
}

// Cells left empty are not written to the target, so it sees only the cells that were set.
void RowTable::CopyTo(RowWriter& writer) const {
    for (int index = 0; index < m_rowCount; ++index) {
        const Row& r = *RowAt(index);
        const int row = writer.appendRow(r.kind, Text(r.texts[int(RowText::Name)]));
        for (const RowText cell : {RowText::Value, RowText::Unit, RowText::Status})
            if (r.texts[int(cell)].length > 0) writer.setRowCell(row, cell, Text(r.texts[int(cell)]));
        if (r.texts[int(RowText::Plain)].length > 0) writer.setRowValue(row, Text(r.texts[int(RowText::Plain)]));
    }
}

// Clearing after the copy frees the table's memory at once.
void RowWriter::appendRows(RowTable&& rows) {
    rows.CopyTo(*this);
    rows.clear();
}
