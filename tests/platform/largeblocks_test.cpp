#include "platform/largeblocks.h"

#include "platform/hugepages.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr std::size_t kHugePage = vx::kHugePageBytes;

// Below, at and above the size that is mapped on its own, and a size that is
// not a whole number of huge pages: each table is whole and separate from the
// others while they are all held, and a mapped one starts on a huge-page
// boundary, or the kernel could not back its first pages with huge ones.
TEST(LargeBlocks, TablesOfEverySizeAreAlignedWholeAndSeparate)
{
    const std::size_t sizes[] = {1,
                                 24,
                                 4096,
                                 vx::kLargeBlockBytes - 8,
                                 vx::kLargeBlockBytes,
                                 vx::kLargeBlockBytes + 8,
                                 kHugePage,
                                 3 * kHugePage + 40};
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round == 0 ? "mapped afresh" : "kept from the first round");
        std::vector<unsigned char*> tables;
        for (std::size_t i = 0; i < std::size(sizes); ++i) {
            auto* const table = static_cast<unsigned char*>(vx::AllocateLargeBlock(sizes[i]));
            EXPECT_EQ(reinterpret_cast<std::uintptr_t>(table) % alignof(std::max_align_t), 0u) << sizes[i];
            if (sizes[i] >= vx::kLargeBlockBytes) {
                EXPECT_EQ(reinterpret_cast<std::uintptr_t>(table) % kHugePage, 0u) << sizes[i];
            }
            std::memset(table, static_cast<int>(i + 1), sizes[i]);
            tables.push_back(table);
        }
        for (std::size_t i = 0; i < std::size(sizes); ++i) {
            SCOPED_TRACE(testing::Message() << "size " << sizes[i]);
            const unsigned char* const table = tables[i];
            EXPECT_EQ(table[0], i + 1);
            EXPECT_EQ(table[sizes[i] / 2], i + 1);
            EXPECT_EQ(table[sizes[i] - 1], i + 1);
            vx::ReleaseLargeBlock(tables[i], sizes[i]);
        }
    }
}

// A released large table serves the next table of its size; one of another
// size is mapped anew.
TEST(LargeBlocks, AReleasedTableServesTheNextOfItsSize)
{
    const std::size_t size = 5 * kHugePage;
    void* const first = vx::AllocateLargeBlock(size);
    vx::ReleaseLargeBlock(first, size);
    void* const other = vx::AllocateLargeBlock(7 * kHugePage);
    EXPECT_NE(other, first);
    void* const again = vx::AllocateLargeBlock(size - 100);
    EXPECT_EQ(again, first);
    vx::ReleaseLargeBlock(other, 7 * kHugePage);
    vx::ReleaseLargeBlock(again, size - 100);
}

// A vector that grows from the general heap into mapped tables and shrinks
// back keeps its elements in order at every step.
TEST(LargeBlocks, AVectorGrowsAcrossTheMappedSizeAndBack)
{
    std::vector<std::uint64_t, vx::LargeBlockAllocator<std::uint64_t>> values;
    const std::size_t count = 3 * kHugePage / sizeof(std::uint64_t);
    for (std::uint64_t i = 0; i < count; ++i) values.push_back(i * 2654435761u);
    for (std::uint64_t i = 0; i < count; i += 4093) ASSERT_EQ(values[i], i * 2654435761u);
    values.resize(100);
    values.shrink_to_fit();
    for (std::uint64_t i = 0; i < values.size(); ++i) ASSERT_EQ(values[i], i * 2654435761u);
}

// A text buffer grown by appends from the general heap into mapped blocks
// holds what a plain one does.
TEST(LargeBlocks, ATextGrownAcrossTheMappedSizeHoldsWhatWasAppended)
{
    std::basic_string<wchar_t, std::char_traits<wchar_t>, vx::LargeBlockAllocator<wchar_t>> grown;
    std::wstring plain;
    for (int piece = 0; plain.size() * sizeof(wchar_t) < 6 * kHugePage; ++piece) {
        const std::wstring text = L"row " + std::to_wstring(piece) + L" of the list;";
        grown.append(text);
        plain.append(text);
    }
    EXPECT_TRUE(std::wstring_view(grown) == std::wstring_view(plain));
}

} // namespace
