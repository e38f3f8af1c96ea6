// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>

// A large buffer taken straight from the system and given back to it the moment it goes: laid
// out for huge pages, so that filling megabytes costs a few page faults instead of hundreds.
// Its bytes start as zeros. Throws std::bad_alloc when the system has no memory for it.
class BigBuffer {
public:
    static constexpr std::size_t HugePage = std::size_t(2) << 20;

    BigBuffer() = default;
    explicit BigBuffer(std::size_t size);
    ~BigBuffer();
    BigBuffer(BigBuffer&& other) noexcept;
    BigBuffer& operator=(BigBuffer&& other) noexcept;
    BigBuffer(const BigBuffer&) = delete;
    BigBuffer& operator=(const BigBuffer&) = delete;

    char* data() const { return m_data; }
    std::size_t size() const { return m_size; }

private:
    char* m_data = nullptr;
    std::size_t m_size = 0;    // as asked for
    std::size_t m_mapped = 0;  // as mapped
};
