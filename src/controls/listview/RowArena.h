// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "system/BigBuffer.h"

#include <cstddef>
#include <vector>

// Room for the rows a list takes in bulk, and for their texts, carved from large blocks laid
// out for huge pages: many thousands of rows then cost a few page faults and no heap allocation
// each. What is carved is not given back piece by piece; the whole arena goes back to the
// system at once, when the list holds no row any more.
class RowArena {
public:
    // Room for bytes, aligned to 8; nullptr for a piece too large to be worth carving (the
    // caller takes it from the heap).
    void* Allocate(std::size_t bytes);
    void Release();

    // Bulk appends from this many rows on use the arena; fewer rows are not worth a huge page.
    static constexpr int MinimumRows = 1024;

private:
    static constexpr std::size_t BlockBytes = BigBuffer::HugePage;
    std::vector<BigBuffer> m_blocks;
    std::size_t m_used = BlockBytes;  // in the last block; full while there is none
};
