#pragma once

#include "platform/smallblocks.h"

#include <cstddef>

// A base that makes `new` of a class take its memory where small objects do.
namespace vx {

class SmallBlockObject {
public:
    static void* operator new(std::size_t size) { return AllocateSmallBlock(size); }
    static void operator delete(void* block, std::size_t size) noexcept { ReleaseSmallBlock(block, size); }
};

// The same, where smallblocks.h keeps objects dense.
class DenseBlockObject {
public:
    static void* operator new(std::size_t size) { return AllocateDenseBlock(size); }
    static void operator delete(void* block, std::size_t size) noexcept { ReleaseDenseBlock(block, size); }
};

}  // namespace vx
