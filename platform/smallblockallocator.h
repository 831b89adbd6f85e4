#pragma once

#include "platform/smallblockheap.h"

#include <cstddef>

// A standard allocator over the small-block heap, for the short lists that the
// model's objects hold by the hundred thousand.
namespace vx {

template <class T>
class SmallBlockAllocator {
public:
    using value_type = T;

    SmallBlockAllocator() = default;
    template <class U>
    SmallBlockAllocator(const SmallBlockAllocator<U>&) noexcept
    {
    }

    T* allocate(std::size_t n) { return static_cast<T*>(SmallBlockHeap::Shared().Allocate(n * sizeof(T))); }
    void deallocate(T* block, std::size_t n) noexcept { SmallBlockHeap::Shared().Release(block, n * sizeof(T)); }

    template <class U>
    bool operator==(const SmallBlockAllocator<U>&) const noexcept
    {
        return true;
    }
};

}  // namespace vx
