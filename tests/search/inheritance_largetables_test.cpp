#include "search/inheritance/largetables.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

namespace {

constexpr std::size_t kHugePage = std::size_t{2} << 20;

// Below, at and above the size that is mapped on its own, and a size that is
// not a whole number of huge pages: each table is whole and separate from the
// others while they are all held, and a mapped one starts on a huge-page
// boundary, or the kernel could not back its first pages with huge ones.
TEST(InheritanceLargeTables, TablesOfEverySizeAreAlignedWholeAndSeparate)
{
    const std::size_t sizes[] = {1,
                                 24,
                                 4096,
                                 inheritance::kLargeTableBytes - 8,
                                 inheritance::kLargeTableBytes,
                                 inheritance::kLargeTableBytes + 8,
                                 kHugePage,
                                 3 * kHugePage + 40};
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round == 0 ? "mapped afresh" : "kept from the first round");
        std::vector<unsigned char*> tables;
        for (std::size_t i = 0; i < std::size(sizes); ++i) {
            auto* const table = static_cast<unsigned char*>(inheritance::AllocateTable(sizes[i]));
            EXPECT_EQ(reinterpret_cast<std::uintptr_t>(table) % alignof(std::max_align_t), 0u) << sizes[i];
            if (sizes[i] >= inheritance::kLargeTableBytes) {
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
            inheritance::ReleaseTable(tables[i], sizes[i]);
        }
    }
}

// A released large table serves the next table of its size; one of another
// size is mapped anew.
TEST(InheritanceLargeTables, AReleasedTableServesTheNextOfItsSize)
{
    const std::size_t size = 5 * kHugePage;
    void* const first = inheritance::AllocateTable(size);
    inheritance::ReleaseTable(first, size);
    void* const other = inheritance::AllocateTable(7 * kHugePage);
    EXPECT_NE(other, first);
    void* const again = inheritance::AllocateTable(size - 100);
    EXPECT_EQ(again, first);
    inheritance::ReleaseTable(other, 7 * kHugePage);
    inheritance::ReleaseTable(again, size - 100);
}

// A vector that grows from the general heap into mapped tables and shrinks
// back keeps its elements in order at every step.
TEST(InheritanceLargeTables, AVectorGrowsAcrossTheMappedSizeAndBack)
{
    std::vector<std::uint64_t, inheritance::TableAllocator<std::uint64_t>> values;
    const std::size_t count = 3 * kHugePage / sizeof(std::uint64_t);
    for (std::uint64_t i = 0; i < count; ++i) values.push_back(i * 2654435761u);
    for (std::uint64_t i = 0; i < count; i += 4093) ASSERT_EQ(values[i], i * 2654435761u);
    values.resize(100);
    values.shrink_to_fit();
    for (std::uint64_t i = 0; i < values.size(); ++i) ASSERT_EQ(values[i], i * 2654435761u);
}

} // namespace
