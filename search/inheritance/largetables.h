#pragma once

#include <cstddef>

// Memory for the diagram's large tables, which a command over 10^5 classes
// fills and then reads in no particular order: hashed tables and arrays by
// class. From the general heap such a table lay on ordinary pages, and
// nearly every read of it missed the TLB as well as the cache. A table of a
// megabyte or more is mapped on its own, and the kernel is asked to back it
// with huge pages; a released one is kept for the next table of its size,
// as the next command needs the same tables again and a fresh huge page costs
// a fault and the zeroing of two megabytes. Smaller tables come from the
// general heap: those of a small library fit the caches.
namespace inheritance {

inline constexpr std::size_t kLargeTableBytes = std::size_t{1} << 20;

// At least bytes, aligned like any scalar. Throws std::bad_alloc when the
// system has no memory left.
void* AllocateTable(std::size_t bytes);
// Takes back a table of AllocateTable, given the same size.
void ReleaseTable(void* table, std::size_t bytes) noexcept;

// A standard allocator of such tables, for the vectors that hold them.
template <class T>
class TableAllocator {
public:
    using value_type = T;

    TableAllocator() = default;
    template <class U>
    TableAllocator(const TableAllocator<U>&) noexcept
    {
    }

    T* allocate(std::size_t n) { return static_cast<T*>(AllocateTable(n * sizeof(T))); }
    void deallocate(T* table, std::size_t n) noexcept { ReleaseTable(table, n * sizeof(T)); }

    template <class U>
    bool operator==(const TableAllocator<U>&) const noexcept
    {
        return true;
    }
};

} // namespace inheritance
