#include "platform/smallblocks.h"

#include "platform/addresssanitizer.h"
#include "platform/smallblockheap.h"

#include <new>

namespace vx {

void* AllocateSmallBlock(std::size_t size)
{
    if constexpr (kAddressSanitizer)
        return ::operator new(size);
    else
        return SmallBlockHeap::Shared().Allocate(size);
}

void ReleaseSmallBlock(void* block, std::size_t size) noexcept
{
    if constexpr (kAddressSanitizer)
        ::operator delete(block, size);
    else
        SmallBlockHeap::Shared().Release(block, size);
}

void* AllocateDenseBlock(std::size_t size)
{
    if constexpr (kAddressSanitizer)
        return ::operator new(size);
    else
        return SmallBlockHeap::Dense().Allocate(size);
}

void ReleaseDenseBlock(void* block, std::size_t size) noexcept
{
    if constexpr (kAddressSanitizer)
        ::operator delete(block, size);
    else
        SmallBlockHeap::Dense().Release(block, size);
}

}  // namespace vx
