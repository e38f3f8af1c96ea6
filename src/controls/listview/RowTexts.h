// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringView>

#include <cstdint>
#include <initializer_list>

class RowArena;

// The texts of one row in one allocation: its text, its tag and its cells (sub-items 1 ..),
// as UTF-16 one after the other behind their end offsets. A list of many thousands of rows
// then holds one small block per row instead of a string per text, and 8 bytes in the row
// instead of 24 per text. Reading gives views into the block; every change builds it anew.
class RowTexts {
public:
    RowTexts() = default;
    ~RowTexts() { Drop(); }
    RowTexts(const RowTexts& other) { *this = other; }
    RowTexts& operator=(const RowTexts& other);
    RowTexts(RowTexts&& other) noexcept : m_block(other.m_block) { other.m_block = nullptr; }
    RowTexts& operator=(RowTexts&& other) noexcept;

    QStringView text() const { return At(0); }
    QStringView tag() const { return At(1); }
    int cellCount() const { return Slots() > Fixed ? Slots() - Fixed : 0; }
    // 0-based; a cell past the last one is empty.
    QStringView cell(int index) const { return index < 0 ? QStringView() : At(Fixed + index); }

    void setText(QStringView text) { Set(0, text); }
    void setTag(QStringView tag) { Set(1, tag); }
    // Adds empty cells up to index when needed.
    void setCell(int index, QStringView text);
    // Cuts cells off the end, or adds empty ones.
    void setCellCount(int count);
    void insertCell(int index);  // an empty one before index (at the end when past it)
    void removeCell(int index);  // nothing when there is no such cell

    // All of a row's texts at once, in one allocation.
    void assign(QStringView text, QStringView tag, std::initializer_list<QStringView> cells);
    // The block moves into the arena (when it takes it): it is then never freed on its own, and
    // a later change builds a new one on the heap.
    void moveInto(RowArena& arena);

private:
    static constexpr int Fixed = 2;                        // the text and the tag come before the cells
    static constexpr std::uint32_t InArena = 0x80000000u;  // flag in the slot count

    int Slots() const { return m_block ? int(m_block[0] & ~InArena) : 0; }
    QStringView At(int slot) const;
    void Set(int slot, QStringView value);
    // Builds the block anew with count slots, slot i holding textOf(i).
    template <class TextOf>
    void Rebuild(int count, TextOf textOf);
    void Drop();

    // [slot count][end of each slot, in UTF-16 units][the characters]
    std::uint32_t* m_block = nullptr;
};
