#pragma once

#include "platform/smallblocks.h"

#include <cstddef>

// A standard allocator of small blocks, for the short lists that the model's
// objects hold by the hundred thousand.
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

    T* allocate(std::size_t n) { return static_cast<T*>(AllocateSmallBlock(n * sizeof(T))); }
    void deallocate(T* block, std::size_t n) noexcept { ReleaseSmallBlock(block, n * sizeof(T)); }

    template <class U>
    bool operator==(const SmallBlockAllocator<U>&) const noexcept
    {
        return true;
    }
};

}  // namespace vx
