// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "reading/DocumentView.h"
#include "system/BigBuffer.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

// The rows of a results list held compactly: every text lives in a few large blocks of UTF-8,
// each row is a handful of offsets. A result file of many thousands of results costs little
// more than its texts. The first rows and texts live on the heap, in small buffers that grow,
// so a short list never maps a block; the rest go into blocks of whole huge pages, and growing
// into those never copies what is already there.
class RowTable final : public RowWriter {
public:
    RowTable() = default;
    // A table moved from is empty.
    RowTable(RowTable&& other) noexcept { *this = std::move(other); }
    RowTable& operator=(RowTable&& other) noexcept;

    // RowWriter; a row or cell out of range throws std::out_of_range.
    int appendRow(RowKind kind, const QString& name) override;
    void setRowCell(int row, RowText cell, const QString& text) override;
    void setRowValue(int row, const QString& plain) override;

    int rowCount() const { return m_rowCount; }
    // Out of range: a group, the empty text, and the default colour.
    RowKind rowKind(int row) const;
    QString rowName(int row) const;
    QString rowText(int row) const { return ShownRowText(rowKind(row), rowName(row)); }
    QString rowCell(int row, RowText cell) const;
    QString rowValue(int row) const;
    // A text of the row as it is kept, UTF-8: 0 the name, 1 to 3 the cells, 4 the plain value.
    QByteArrayView rowUtf8(int row, RowText text) const;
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
        Span texts[RowTextCount];  // by RowText
        RowKind kind = RowKind::Group;
    };

    // A buffer on the heap that grows by doubling, keeping what it holds.
    class HeapBuffer {
    public:
        HeapBuffer() = default;
        ~HeapBuffer();
        HeapBuffer(HeapBuffer&& other) noexcept;
        HeapBuffer& operator=(HeapBuffer&& other) noexcept;
        char* data() const { return m_data; }
        // Room for at least `needed` bytes, never more than `limit` (needed fits in it).
        void Reserve(std::size_t needed, std::size_t limit);

    private:
        char* m_data = nullptr;
        std::size_t m_capacity = 0;
    };

    // Stores a text for slot (0 the row's name, 1 to 3 the cells, 4 the value); the same text
    // as the slot's last one (a unit, a status) is not stored again.
    Span Store(const QString& text, int slot);
    QString Text(const Span& span) const;
    Row& At(int row);

    // Rows: the first HeapRows on the heap, the rest in chunks of whole huge pages. Texts: block
    // 0 on the heap, blocks 1 .. in huge pages. The heap buffers stay below the size from which
    // malloc maps memory of its own: freeing such a mapping would make it keep later large
    // buffers on its heap, which is not given back when a document closes.
    static constexpr std::size_t HeapBytes = 64 * 1024;
    static constexpr std::size_t HeapRows = HeapBytes / sizeof(Row);
    static constexpr std::size_t RowsPerChunk = BigBuffer::HugePage / sizeof(Row);
    Row* RowAt(int row) const {
        const std::size_t index = std::size_t(row);
        if (index < HeapRows) return reinterpret_cast<Row*>(m_firstRows.data()) + index;
        const std::size_t chunked = index - HeapRows;
        return reinterpret_cast<Row*>(m_rowChunks[chunked / RowsPerChunk].data()) + chunked % RowsPerChunk;
    }
    const char* BlockData(std::size_t block) const {
        return block == 0 ? m_firstBlock.data() : m_blocks[block - 1].data();
    }

    HeapBuffer m_firstRows;
    std::vector<BigBuffer> m_rowChunks;
    int m_rowCount = 0;
    HeapBuffer m_firstBlock;
    std::vector<BigBuffer> m_blocks;
    std::uint32_t m_used = 0;  // in the last block: the first while there are no others
    QString m_lastText[RowTextCount];
    Span m_lastSpan[RowTextCount];
};
