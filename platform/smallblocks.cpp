/*
 * Routes each small-block call to the shared or the dense heap through two common helpers. A block
 * must go back through the partner of the function that gave it, or it joins the other heap's free
 * list.
 */
#include "platform/smallblocks.h"

#include "platform/addresssanitizer.h"
#include "platform/smallblockheap.h"

#include <new>

namespace vx {
namespace {

// Under AddressSanitizer every block comes from the general heap.
void* AllocateFrom(SmallBlockHeap& (*heap)(), std::size_t size)
{
    // The heap comes as a function, so a sanitizer build never calls it here.
    if constexpr (kAddressSanitizer)
        return ::operator new(size);
    else
        return heap().Allocate(size);
}

void ReleaseTo(SmallBlockHeap& (*heap)(), void* block, std::size_t size) noexcept
{
    if constexpr (kAddressSanitizer)
        ::operator delete(block, size);
    else
        heap().Release(block, size);
}

}  // namespace

void* AllocateSmallBlock(std::size_t size) { return AllocateFrom(&SmallBlockHeap::Shared, size); }

void ReleaseSmallBlock(void* block, std::size_t size) noexcept { ReleaseTo(&SmallBlockHeap::Shared, block, size); }

void* AllocateDenseBlock(std::size_t size) { return AllocateFrom(&SmallBlockHeap::Dense, size); }

void ReleaseDenseBlock(void* block, std::size_t size) noexcept { ReleaseTo(&SmallBlockHeap::Dense, block, size); }

}  // namespace vx
