#include "classstore/csclassattribute.h"
#include "objectmodel/omattribute.h"
#include "objectmodel/omclass.h"
#include "platform/addresssanitizer.h"
#include "platform/smallblocks.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <memory>

// Where the model's objects live in the shipped program: each kind in the heap
// of small blocks meant for it. The sanitizer build gives them the general heap
// instead, so this holds only without it.
namespace {

struct Heap {
    void* (*allocate)(std::size_t);
    void (*release)(void*, std::size_t) noexcept;
};

constexpr Heap kShared{&vx::AllocateSmallBlock, &vx::ReleaseSmallBlock};
constexpr Heap kDense{&vx::AllocateDenseBlock, &vx::ReleaseDenseBlock};

// A block of the object's size released to its own heap, then one to the other
// heap: the object lands on the first, where the general heap or the other one
// would hand out the block released last or one of its own.
template <class T>
void LandsInItsOwnHeap(const Heap& own, const Heap& other)
{
    void* const ownBlock = own.allocate(sizeof(T));
    void* const otherBlock = other.allocate(sizeof(T));
    own.release(ownBlock, sizeof(T));
    other.release(otherBlock, sizeof(T));
    const std::unique_ptr<T> object(new T(nullptr));
    EXPECT_EQ(static_cast<void*>(object.get()), ownBlock);
}

struct ObjectCase {
    const char* kind;
    void (*landsInItsOwnHeap)();
};

TEST(SmallObjectHeaps, EachModelObjectTakesTheReleasedBlockOfItsOwnHeapWithoutTheSanitizer)
{
    if (vx::kAddressSanitizer) GTEST_SKIP() << "the sanitizer's heap holds freed blocks back";
    const ObjectCase cases[] = {
        {"attribute definition", [] { LandsInItsOwnHeap<COMAttribute>(kShared, kDense); }},
        {"class attribute", [] { LandsInItsOwnHeap<CCSClassAttribute>(kShared, kDense); }},
        {"class definition", [] { LandsInItsOwnHeap<COMClass>(kDense, kShared); }},
    };
    for (const ObjectCase& c : cases) {
        SCOPED_TRACE(c.kind);
        c.landsInItsOwnHeap();
    }
}

}  // namespace
