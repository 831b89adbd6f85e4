#include "search/inheritance/largetables.h"

#include "platform/addresssanitizer.h"

#include <sys/mman.h>

#include <cstdint>
#include <mutex>
#include <new>
#include <vector>

#if VX_ADDRESS_SANITIZER
#include <sanitizer/lsan_interface.h>
#endif

namespace inheritance {
namespace {

constexpr std::size_t kTablePage = std::size_t{2} << 20;
// Released tables kept for reuse, at most this many bytes of them.
constexpr std::size_t kKeptTableBytes = std::size_t{64} << 20;

std::size_t MappedTableBytes(std::size_t bytes) { return (bytes + kTablePage - 1) / kTablePage * kTablePage; }

struct KeptTable {
    void* at;
    std::size_t bytes;
};

struct KeptTables {
    std::mutex mutex;
    std::vector<KeptTable> tables;
    std::size_t bytes = 0;
};

// Never destroyed: a table may be released after every static is gone.
KeptTables& Kept()
{
    static KeptTables* const kept = new KeptTables;
    return *kept;
}

// The kernel backs only whole aligned huge pages of an advised range: the
// mapping is made a huge page longer and trimmed to start on a boundary.
void* MapTable(std::size_t mapped)
{
    void* const area = ::mmap(nullptr, mapped + kTablePage, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (area == MAP_FAILED) throw std::bad_alloc();
    auto* const start = static_cast<std::byte*>(area);
    const std::size_t head = (kTablePage - reinterpret_cast<std::uintptr_t>(start) % kTablePage) % kTablePage;
    if (head != 0) ::munmap(start, head);
    ::munmap(start + head + mapped, kTablePage - head);
    std::byte* const table = start + head;
    // Without huge pages the table still works, with ordinary pages.
    ::madvise(table, mapped, MADV_HUGEPAGE);
#if VX_ADDRESS_SANITIZER
    // The leak checker does not look into memory the program maps itself.
    __lsan_register_root_region(table, mapped);
#endif
    return table;
}

} // namespace

void* AllocateTable(std::size_t bytes)
{
    if (bytes < kLargeTableBytes) return ::operator new(bytes);
    const std::size_t mapped = MappedTableBytes(bytes);
    {
        KeptTables& kept = Kept();
        const std::lock_guard lock(kept.mutex);
        for (std::size_t i = kept.tables.size(); i-- > 0;) {
            if (kept.tables[i].bytes != mapped) continue;
            void* const table = kept.tables[i].at;
            kept.tables.erase(kept.tables.begin() + static_cast<std::ptrdiff_t>(i));
            kept.bytes -= mapped;
            return table;
        }
    }
    return MapTable(mapped);
}

void ReleaseTable(void* table, std::size_t bytes) noexcept
{
    if (bytes < kLargeTableBytes) {
        ::operator delete(table, bytes);
        return;
    }
    const std::size_t mapped = MappedTableBytes(bytes);
    KeptTables& kept = Kept();
    {
        const std::lock_guard lock(kept.mutex);
        if (kept.bytes + mapped <= kKeptTableBytes) {
            try {
                kept.tables.push_back({table, mapped});
                kept.bytes += mapped;
                return;
            } catch (const std::bad_alloc&) {
                // Not kept, then: given back below.
            }
        }
    }
#if VX_ADDRESS_SANITIZER
    __lsan_unregister_root_region(table, mapped);
#endif
    ::munmap(table, mapped);
}

} // namespace inheritance
