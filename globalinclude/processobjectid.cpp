#include "globalinclude/processobjectid.h"

#include <atomic>

std::uint64_t NewProcessObjectId()
{
    static std::atomic<std::uint64_t> last{0};
    return last.fetch_add(1, std::memory_order_relaxed) + 1;
}
