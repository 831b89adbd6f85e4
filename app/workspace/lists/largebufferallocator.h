#pragma once

#include <cstddef>
#include <new>

// Blocks of a few megabytes or more mapped on their own in huge pages where
// the system offers them (ordinary pages otherwise), and released to the
// system when freed; smaller ones from the general heap.
void* AllocateLargeBuffer(std::size_t bytes);
void ReleaseLargeBuffer(void* block, std::size_t bytes) noexcept;

// The allocator of an item list's text buffer, tens of megabytes for 10^5
// rows, written whole by the first fill of a list: in ordinary pages that
// fill waits for thousands of page faults, in huge pages for a few dozen.
template <class T>
class LargeBufferAllocator {
public:
    using value_type = T;

    LargeBufferAllocator() = default;
    template <class U>
    LargeBufferAllocator(const LargeBufferAllocator<U>&) noexcept
    {
    }

    T* allocate(std::size_t n)
    {
        if (n > static_cast<std::size_t>(-1) / sizeof(T)) throw std::bad_array_new_length();
        return static_cast<T*>(AllocateLargeBuffer(n * sizeof(T)));
    }
    void deallocate(T* block, std::size_t n) noexcept { ReleaseLargeBuffer(block, n * sizeof(T)); }

    template <class U>
    bool operator==(const LargeBufferAllocator<U>&) const noexcept
    {
        return true;
    }
};
