#pragma once

#include <cstddef>
#include <new>

// Memory for large tables and buffers that a command over 10^5 classes fills
// and then reads in no particular order: hashed tables, arrays by class, the
// texts of a list's rows. From the general heap such a block lay on ordinary
// pages, and nearly every read of it missed the TLB as well as the cache, and
// its first fill waited for thousands of page faults. A block of a megabyte or
// more is mapped on its own on huge pages; a released one is kept for the next
// block of its size, as the next command needs the same tables again and a
// fresh huge page costs a fault and the zeroing of two megabytes. Smaller
// blocks come from the general heap: those of a small library fit the caches.
namespace vx {

inline constexpr std::size_t kLargeBlockBytes = std::size_t{1} << 20;

// At least bytes, aligned like any scalar. Throws std::bad_alloc when the
// system has no memory left.
void* AllocateLargeBlock(std::size_t bytes);
// Takes back a block of AllocateLargeBlock, given the same size.
void ReleaseLargeBlock(void* block, std::size_t bytes) noexcept;

// A standard allocator of such blocks, for the vectors and strings that hold them.
template <class T>
class LargeBlockAllocator {
public:
    using value_type = T;

    LargeBlockAllocator() = default;
    template <class U>
    LargeBlockAllocator(const LargeBlockAllocator<U>&) noexcept
    {
    }

    T* allocate(std::size_t n)
    {
        if (n > static_cast<std::size_t>(-1) / sizeof(T)) throw std::bad_array_new_length();
        return static_cast<T*>(AllocateLargeBlock(n * sizeof(T)));
    }
    void deallocate(T* block, std::size_t n) noexcept { ReleaseLargeBlock(block, n * sizeof(T)); }

    template <class U>
    bool operator==(const LargeBlockAllocator<U>&) const noexcept
    {
        return true;
    }
};

}  // namespace vx
