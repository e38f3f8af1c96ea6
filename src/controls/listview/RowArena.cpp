// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/listview/RowArena.h"

void* RowArena::Allocate(std::size_t bytes) {
    // Rounded up to a multiple of 8, so each piece starts at a multiple of 8 in its block: 13
    // bytes take 16.
    bytes = (bytes + 7) & ~std::size_t(7);
    if (bytes == 0 || bytes > BlockBytes / 16) return nullptr;
    if (m_used + bytes > BlockBytes) {
        m_blocks.emplace_back(BlockBytes);
        m_used = 0;
    }
    void* piece = m_blocks.back().data() + m_used;
    m_used += bytes;
    return piece;
}

void RowArena::Release() {
    std::vector<BigBuffer>().swap(m_blocks);
    // Marked full, so the next Allocate starts a new block.
    m_used = BlockBytes;
}
