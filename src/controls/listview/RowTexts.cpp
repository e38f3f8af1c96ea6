// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/listview/RowTexts.h"

#include "controls/listview/RowArena.h"

#include <QVarLengthArray>

#include <algorithm>
#include <cstring>

// Empty past the last slot; slot 0 starts at 0, any other where the one before ends: ends {3,3,7}
// give slot 2 the characters 3 to 6.
QStringView RowTexts::At(int slot) const {
    if (slot >= Slots()) return {};
    const std::uint32_t* ends = m_block + 1;
    const auto* chars = reinterpret_cast<const char16_t*>(ends + Slots());
    const std::uint32_t begin = slot == 0 ? 0 : ends[slot - 1];
    return QStringView(chars + begin, qsizetype(ends[slot] - begin));
}

template <class TextOf>
void RowTexts::Rebuild(int count, TextOf textOf) {
    std::size_t characters = 0;
    for (int slot = 0; slot < count; ++slot) characters += std::size_t(textOf(slot).size());
    // One word for the count, one per slot end, and one per two UTF-16 units rounded up: 3 slots
    // holding 5 characters take 1 + 3 + 3 = 7 words.
    const std::size_t words = 1 + std::size_t(count) + (characters + 1) / 2;
    auto* block = new std::uint32_t[words];
    block[0] = std::uint32_t(count);
    auto* chars = reinterpret_cast<char16_t*>(block + 1 + count);
    std::uint32_t end = 0;
    for (int slot = 0; slot < count; ++slot) {
        const QStringView text = textOf(slot);
        // An empty view may hold no pointer at all, so nothing is copied from it.
        if (!text.isEmpty()) std::memcpy(chars + end, text.utf16(), std::size_t(text.size()) * sizeof(char16_t));
        end += std::uint32_t(text.size());
        block[1 + slot] = end;
    }
    Drop();  // the views textOf gave may lie in the old block until here
    m_block = block;
}

void RowTexts::Drop() {
    // A block flagged as in the arena goes only with the arena.
    if (m_block && !(m_block[0] & InArena)) delete[] m_block;
    m_block = nullptr;
}

RowTexts& RowTexts::operator=(RowTexts&& other) noexcept {
    if (this != &other) {
        Drop();
        m_block = other.m_block;
        other.m_block = nullptr;
    }
    return *this;
}

void RowTexts::moveInto(RowArena& arena) {
    if (!m_block || (m_block[0] & InArena)) return;
    const int count = Slots();
    const std::size_t characters = count == 0 ? 0 : m_block[count];  // where the last slot ends
    const std::size_t words = 1 + std::size_t(count) + (characters + 1) / 2;
    auto* moved = static_cast<std::uint32_t*>(arena.Allocate(words * sizeof(std::uint32_t)));
    // When the arena declines the block, the row keeps its heap block.
    if (!moved) return;
    std::memcpy(moved, m_block, words * sizeof(std::uint32_t));
    // The flag lets Drop skip the copy; Slots masks it off to read the count.
    moved[0] |= InArena;
    Drop();
    m_block = moved;
}

RowTexts& RowTexts::operator=(const RowTexts& other) {
    // Built from other's views, so the copy lands on the heap even when other's block is in the
    // arena.
    if (this != &other) Rebuild(other.Slots(), [&](int slot) { return other.At(slot); });
    return *this;
}

void RowTexts::Set(int slot, QStringView value) {
    // At least the text and tag; slots new past the end come from At, so they are empty.
    const int count = std::max({Slots(), slot + 1, Fixed});
    Rebuild(count, [&](int i) { return i == slot ? value : At(i); });
}

void RowTexts::setCell(int index, QStringView text) {
    if (index >= 0) Set(Fixed + index, text);
}

void RowTexts::setCellCount(int count) {
    count = std::max(count, 0);
    if (count == cellCount() && m_block) return;
    Rebuild(Fixed + count, [&](int i) { return At(i); });
}

void RowTexts::insertCell(int index) {
    const int at = Fixed + std::clamp(index, 0, cellCount());
    // Slots before at keep their text, at gets an empty one, and later ones take the text of the
    // slot one lower.
    Rebuild(std::max(Slots(), Fixed) + 1, [&](int i) { return i < at ? At(i) : i == at ? QStringView() : At(i - 1); });
}

void RowTexts::removeCell(int index) {
    if (index < 0 || index >= cellCount()) return;
    const int at = Fixed + index;
    // Each slot from at on takes the text of the slot after it.
    Rebuild(Slots() - 1, [&](int i) { return At(i < at ? i : i + 1); });
}

void RowTexts::assign(QStringView text, QStringView tag, std::initializer_list<QStringView> cells) {
    QVarLengthArray<QStringView, 8> all{text, tag};
    all.append(cells.begin(), qsizetype(cells.size()));
    Rebuild(int(all.size()), [&](int i) { return all[i]; });
}
