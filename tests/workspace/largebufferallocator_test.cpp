#include "app/workspace/lists/largebufferallocator.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <string_view>

namespace {

// Blocks of every size around the point where they are mapped on their own
// and around huge-page multiples hold every character written to them, and a
// text buffer grown through them by appends holds what a plain one does.
TEST(LargeBufferAllocator, BlocksOfEverySizeHoldWhatIsWritten)
{
    constexpr std::size_t kMiB = std::size_t{1} << 20;
    LargeBufferAllocator<wchar_t> allocator;
    for (const std::size_t bytes : {std::size_t{4}, 4 * kMiB - 4, 4 * kMiB, 4 * kMiB + 4, 6 * kMiB, 9 * kMiB + 12}) {
        const std::size_t n = bytes / sizeof(wchar_t);
        wchar_t* block = allocator.allocate(n);
        for (std::size_t at = 0; at < n; ++at) block[at] = static_cast<wchar_t>(at % 0xD000);
        std::size_t wrong = 0;
        for (std::size_t at = 0; at < n; ++at) wrong += block[at] != static_cast<wchar_t>(at % 0xD000) ? 1 : 0;
        EXPECT_EQ(wrong, 0u) << bytes;
        allocator.deallocate(block, n);
    }

    std::basic_string<wchar_t, std::char_traits<wchar_t>, LargeBufferAllocator<wchar_t>> grown;
    std::wstring plain;
    for (int piece = 0; plain.size() * sizeof(wchar_t) < 12 * kMiB; ++piece) {
        const std::wstring text = L"row " + std::to_wstring(piece) + L" of the list;";
        grown.append(text);
        plain.append(text);
    }
    EXPECT_TRUE(std::wstring_view(grown) == std::wstring_view(plain));
}

} // namespace
