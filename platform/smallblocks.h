#pragma once

#include <cstddef>

// Where the model's small objects take their memory: the shared small-block
// heap, or the general heap under AddressSanitizer. The sanitizer sees into the
// general heap alone: the small-block heap hands a freed block out again at once
// and shows its chunks to the leak checker as roots, so a use after free or a
// leak of a model object would pass unseen there.
namespace vx {

// The step of the sizes of small blocks, and their alignment: a request is
// rounded up to a multiple of it, so a list sized to fill its block takes no
// more memory than one sized to its need.
inline constexpr std::size_t kSmallBlockGranule = alignof(std::max_align_t);

// A block of at least size bytes, aligned like any scalar. Throws
// std::bad_alloc when the system has no memory left.
void* AllocateSmallBlock(std::size_t size);
// Takes back a block of AllocateSmallBlock, given the same size.
void ReleaseSmallBlock(void* block, std::size_t size) noexcept;

// The same from a heap of their own, for the few kinds of objects that a walk
// over a whole store visits one after another (its classes and their
// definitions): side by side, without the attributes and texts between them,
// 10^5 of them lie on a few huge pages.
void* AllocateDenseBlock(std::size_t size);
void ReleaseDenseBlock(void* block, std::size_t size) noexcept;

}  // namespace vx
