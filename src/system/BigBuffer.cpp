// SPDX-License-Identifier: GPL-3.0-or-later
#include "system/BigBuffer.h"

#include <sys/mman.h>

#include <cstdint>
#include <new>
#include <utility>

// A zero size maps nothing: data() stays null, and the destructor and move assignment have nothing
// to unmap.
BigBuffer::BigBuffer(std::size_t size) : m_size(size) {
    if (size == 0) return;
    // Rounded up to whole huge pages, so an ask of 3 MiB maps 4 MiB (two pages of 2 MiB), plus one
    // spare page for alignment.
    const std::size_t rounded = (size + HugePage - 1) / HugePage * HugePage;
    // Mapped with room to start on a huge-page boundary; what lies outside goes back.
    void* mapped = mmap(nullptr, rounded + HugePage, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED) throw std::bad_alloc();
    const auto start = reinterpret_cast<std::uintptr_t>(mapped);
    // Rounded up to the next 2 MiB boundary. If the mapping starts 0.5 MiB past a boundary, 1.5
    // MiB go back before it and 0.5 MiB after it: the spare page split in two.
    const std::uintptr_t aligned = (start + HugePage - 1) / HugePage * HugePage;
    if (aligned > start) munmap(mapped, aligned - start);
    const std::uintptr_t end = start + rounded + HugePage;
    if (end > aligned + rounded) munmap(reinterpret_cast<void*>(aligned + rounded), end - aligned - rounded);
    m_data = reinterpret_cast<char*>(aligned);
    m_mapped = rounded;
    // Only advice: the result is not checked, and the buffer works the same without huge pages.
    madvise(m_data, m_mapped, MADV_HUGEPAGE);
}

BigBuffer::~BigBuffer() {
    if (m_data) munmap(m_data, m_mapped);
}

BigBuffer::BigBuffer(BigBuffer&& other) noexcept
    : m_data(std::exchange(other.m_data, nullptr)),
      m_size(std::exchange(other.m_size, 0)),
      m_mapped(std::exchange(other.m_mapped, 0)) {}

BigBuffer& BigBuffer::operator=(BigBuffer&& other) noexcept {
    if (this != &other) {
        // The mapping held so far goes back before the other's is taken; the other is left empty.
        if (m_data) munmap(m_data, m_mapped);
        m_data = std::exchange(other.m_data, nullptr);
        m_size = std::exchange(other.m_size, 0);
        m_mapped = std::exchange(other.m_mapped, 0);
    }
    return *this;
}
