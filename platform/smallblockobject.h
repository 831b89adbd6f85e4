#pragma once

#include "platform/smallblockheap.h"

#include <cstddef>

// A base that makes `new` of a class take its memory from the small-block heap.
namespace vx {

class SmallBlockObject {
public:
    static void* operator new(std::size_t size) { return SmallBlockHeap::Shared().Allocate(size); }
    static void operator delete(void* block, std::size_t size) noexcept { SmallBlockHeap::Shared().Release(block, size); }
};

}  // namespace vx
