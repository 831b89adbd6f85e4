#include "app/workspace/lists/largebufferallocator.h"

#include <sys/mman.h>

#include <cstdint>

namespace largebufferallocator {

constexpr std::size_t kHugePage = std::size_t{2} << 20;
// Smaller blocks would waste most of a huge page.
constexpr std::size_t kMappedFrom = 2 * kHugePage;

std::size_t MappedBytes(std::size_t bytes) { return (bytes + kHugePage - 1) / kHugePage * kHugePage; }

} // namespace largebufferallocator

void* AllocateLargeBuffer(std::size_t bytes)
{
    using namespace largebufferallocator;
    if (bytes < kMappedFrom) return ::operator new(bytes);
    const std::size_t kept = MappedBytes(bytes);
    // The kernel backs only whole aligned huge pages of an advised range: map
    // a huge page more and give back what lies outside the aligned part.
    const std::size_t mapped = kept + kHugePage;
    void* const area = ::mmap(nullptr, mapped, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (area == MAP_FAILED) throw std::bad_alloc();
    auto* const start = static_cast<unsigned char*>(area);
    const std::size_t head = (kHugePage - reinterpret_cast<std::uintptr_t>(start) % kHugePage) % kHugePage;
    if (head != 0) ::munmap(start, head);
    ::munmap(start + head + kept, kHugePage - head);
    unsigned char* const block = start + head;
    ::madvise(block, kept, MADV_HUGEPAGE);
    return block;
}

void ReleaseLargeBuffer(void* block, std::size_t bytes) noexcept
{
    using namespace largebufferallocator;
    if (block == nullptr) return;
    if (bytes < kMappedFrom) {
        ::operator delete(block);
        return;
    }
    ::munmap(block, MappedBytes(bytes));
}
