#include "globalinclude/schematable.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

namespace {

constexpr auto kBadKind = static_cast<SchemaEntryKind>(13);

// Two elements whose names differ only in case, a simple element after a
// complex one's list, an attribute that shares an element's name, and a row of
// an unknown kind after them all.
constexpr SchemaEntry kTable[] = {
    {SchemaEntryKind::Root, nullptr, 0},
    {SchemaEntryKind::Complex, L"Lib", 1},
    {SchemaEntryKind::StringAttribute, L"Desc", 1},
    {SchemaEntryKind::AllowedChild, nullptr, 2},
    {SchemaEntryKind::EndOfList, nullptr, 0},
    {SchemaEntryKind::StringElement, L"desc", 2},
    {SchemaEntryKind::StringElement, L"Desc", 3},
    {SchemaEntryKind::LongElement, L"Count", 4},
    {kBadKind, L"Late", 5},
    {SchemaEntryKind::StringElement, L"After", 6},
    {SchemaEntryKind::End, nullptr, 0},
};

// The same without the unknown row: a name not found is then no error.
constexpr SchemaEntry kCleanTable[] = {
    kTable[0], kTable[1], kTable[2], kTable[3], kTable[4], kTable[5], kTable[6], kTable[7], kTable[10],
};

// What a look-up gives: the row's position in its table, nothing, or the error.
struct Outcome {
    std::optional<std::ptrdiff_t> row;
    HRESULT hr = S_OK;
    bool operator==(const Outcome&) const = default;
};

template <class Find>
Outcome Look(const SchemaEntry* table, Find&& find)
{
    VXComException record;
    Outcome outcome;
    try {
        const SchemaEntry* row = find(record);
        if (row != nullptr) outcome.row = row - table;
    } catch (const VXComException& raised) {
        outcome.hr = raised.hr;
    }
    return outcome;
}

TEST(SchemaElementIndex, FindsWhatTheScanFindsInBothModes)
{
    const std::wstring_view names[] = {L"Lib", L"lib", L"Desc", L"desc", L"DESC", L"Count", L"Late", L"After",
                                       L"Nothing", L"", L"Des", L"Descs", std::wstring_view(L"Desc\0x", 6)};
    for (const SchemaEntry* table : {kTable, kCleanTable}) {
        for (const bool ignoreCase : {false, true}) {
            const SchemaElementIndex index(table, ignoreCase);
            for (const std::wstring_view name : names) {
                const Outcome scanned =
                    Look(table, [&](VXComException& r) { return FindSchemaElement(r, table, name, ignoreCase); });
                const Outcome indexed = Look(table, [&](VXComException& r) { return index.Find(r, name); });
                EXPECT_EQ(indexed, scanned) << std::wstring(name) << (ignoreCase ? L" ignoring case" : L"")
                                            << (table == kTable ? L" with an unknown row" : L"");
            }
        }
    }
}

TEST(SchemaElementIndex, TheFirstRowOfANameWinsAndAnUnknownKindFailsOnlyWhenNothingComesBefore)
{
    const auto find = [](const SchemaEntry* table, bool ignoreCase, std::wstring_view name) {
        const SchemaElementIndex index(table, ignoreCase);
        return Look(table, [&](VXComException& r) { return index.Find(r, name); });
    };
    EXPECT_EQ(find(kTable, true, L"DESC"), (Outcome{5, S_OK}));
    EXPECT_EQ(find(kTable, false, L"Desc"), (Outcome{6, S_OK}));
    EXPECT_EQ(find(kTable, false, L"After"), (Outcome{std::nullopt, E_FAIL}));
    EXPECT_EQ(find(kCleanTable, false, L"After"), (Outcome{std::nullopt, S_OK}));
}

} // namespace
