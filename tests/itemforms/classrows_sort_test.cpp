#include "itemforms/classtreelist_harness.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

using Column = CCSClassAttribute::FormColumn;
using ::testing::ElementsAre;

// The rows as shown, each as its path of names.
std::vector<std::wstring> ClassListShownPaths(CClassTreeList& list)
{
    std::vector<std::wstring> paths;
    for (const CTreeItem* row : list.VisibleRows()) {
        std::wstring path;
        for (const CTreeItem* up = row; up != nullptr; up = up->parent) {
            const std::wstring name = list.Rows().CellText(*up, Column::ColumnName);
            path = path.empty() ? name : name + L"." + path;
        }
        paths.push_back(path);
    }
    return paths;
}

struct ClassListSortCase {
    int column;
    bool ascending;
    std::vector<std::wstring> shown;
};

// Siblings sort by the column's text without regard to case, check columns
// false first, a role by its class's name; every expanded row stays above its
// children, sorted among themselves.
TEST(ClassRowsSort, SortsSiblingsAndKeepsChildrenBelowTheirRow)
{
    const ClassListSortCase cases[] = {
        {Column::ColumnName, true,
         {L"Driver", L"Impeller", L"Nozzle", L"Nozzle.Flange", L"Nozzle.Flange.Paint", L"Nozzle.Flange.Rating",
          L"Size", L"Tag", L"Weight"}},
        {Column::ColumnType, false,
         {L"Tag", L"Impeller", L"Weight", L"Nozzle", L"Nozzle.Flange", L"Nozzle.Flange.Rating", L"Nozzle.Flange.Paint",
          L"Driver", L"Size"}},
        {Column::ColumnType, true,
         {L"Size", L"Driver", L"Nozzle", L"Nozzle.Flange", L"Nozzle.Flange.Paint", L"Nozzle.Flange.Rating",
          L"Impeller", L"Weight", L"Tag"}},
        {Column::ColumnSource, true,
         {L"Impeller", L"Driver", L"Weight", L"Tag", L"Size", L"Nozzle", L"Nozzle.Flange", L"Nozzle.Flange.Rating",
          L"Nozzle.Flange.Paint"}},
        {-1, true,
         {L"Impeller", L"Driver", L"Tag", L"Size", L"Nozzle", L"Nozzle.Flange", L"Nozzle.Flange.Rating",
          L"Nozzle.Flange.Paint", L"Weight"}},
    };
    for (const ClassListSortCase& sort : cases) {
        vxtest::ClassListHarness harness(L"Centrifugal Pump");
        ASSERT_NE(harness.Row(L"Nozzle.Flange.Rating"), nullptr);
        harness.list->SortByColumn(sort.column, sort.ascending);
        EXPECT_EQ(ClassListShownPaths(*harness.list), sort.shown)
            << "column " << sort.column << (sort.ascending ? " up" : " down");
    }
}

// A name in lower case takes its place among the others as if it were not,
// in either direction.
TEST(ClassRowsSort, ALowerCaseNameSortsInItsCaseInsensitivePlace)
{
    vxtest::ClassListHarness harness(L"Centrifugal Pump");
    ASSERT_EQ(harness.fixture.Attribute(L"Centrifugal Pump", L"Impeller")->SetName(L"impeller"), EditResult::Written);
    harness.list->SortByColumn(Column::ColumnName, true);
    EXPECT_THAT(ClassListShownPaths(*harness.list),
                ElementsAre(L"Driver", L"impeller", L"Nozzle", L"Size", L"Tag", L"Weight"));
    harness.list->SortByColumn(Column::ColumnName, false);
    EXPECT_THAT(ClassListShownPaths(*harness.list),
                ElementsAre(L"Weight", L"Tag", L"Size", L"Nozzle", L"impeller", L"Driver"));
}

// Flags sort false before true; equal values compare equal; without a sort
// column the shown class's order decides.
TEST(ClassRowsSort, CompareByFlagsAndByTheClassOrder)
{
    vxtest::ClassListHarness harness(L"Pump");
    ClassRows& rows = harness.list->Rows();
    const CTreeItem& tag = *harness.Row(L"Tag");
    const CTreeItem& size = *harness.Row(L"Size");
    const CTreeItem& weight = *harness.Row(L"Weight");
    EXPECT_GT(rows.Compare(tag, size, {Column::ColumnCaseFixed, 0}), 0);
    EXPECT_LT(rows.Compare(size, tag, {Column::ColumnCaseFixed, 0}), 0);
    EXPECT_EQ(rows.Compare(size, weight, {Column::ColumnCaseFixed, 0}), 0);
    EXPECT_EQ(rows.Compare(tag, weight, {Column::ColumnDefaultFixed, 0}), 0);
    EXPECT_LT(rows.Compare(tag, weight, {-1, -1}), 0);
    EXPECT_GT(rows.Compare(weight, size, {-1, -1}), 0);
    EXPECT_EQ(rows.Compare(tag, tag, {-1, -1}), 0);
}

int ClassSortSign(int order) { return order < 0 ? -1 : (order > 0 ? 1 : 0); }

// Compare orders two rows by a text column as the sort keys do, the text as
// it shows and without regard to case: the sort falls back on Compare when a
// group holds a row whose attribute is gone, so the two must agree.
TEST(ClassRowsSort, CompareByATextColumnAgreesWithTheSortKeys)
{
    vxtest::ClassListHarness harness(L"Centrifugal Pump");
    ClassRows& rows = harness.list->Rows();
    ASSERT_EQ(rows.Attribute(harness.Row(L"Driver"))->SetDescription(L"Same\r\n "), EditResult::Written);
    ASSERT_EQ(rows.Attribute(harness.Row(L"Size"))->SetDescription(L"SAME"), EditResult::Written);
    ASSERT_EQ(rows.Attribute(harness.Row(L"Tag"))->SetDescription(L"alpha"), EditResult::Written);
    ASSERT_EQ(rows.Attribute(harness.Row(L"Weight"))->SetDescription(L"Beta"), EditResult::Written);
    const CTreeItem& driver = *harness.Row(L"Driver");
    const CTreeItem& size = *harness.Row(L"Size");
    const CTreeItem& tag = *harness.Row(L"Tag");
    const CTreeItem& weight = *harness.Row(L"Weight");
    const TreeListColumn description{Column::ColumnDescription, 0};
    EXPECT_EQ(rows.Compare(driver, size, description), 0) << "the trailing line break and blank do not show";
    EXPECT_LT(rows.Compare(tag, weight, description), 0) << "alpha before Beta, whatever the case";
    EXPECT_GT(rows.Compare(weight, tag, description), 0);
    EXPECT_LT(rows.Compare(weight, size, description), 0);

    const std::vector<std::unique_ptr<CTreeItem>>& roots = harness.list->Roots();
    for (int id = 0; id < kClassColumnCount; ++id) {
        SiblingSortKeys keys;
        ASSERT_TRUE(rows.SortKeys(roots, {id, 0}, keys)) << id;
        for (std::size_t a = 0; a < roots.size(); ++a) {
            for (std::size_t b = 0; b < roots.size(); ++b) {
                EXPECT_EQ(ClassSortSign(rows.Compare(*roots[a], *roots[b], {id, 0})),
                          ClassSortSign(keys.Key(a).compare(keys.Key(b))))
                    << "column " << id << ", rows " << a << " and " << b;
            }
        }
    }
}

struct FoldedNameSortCase {
    int column;
    bool ascending;
    std::vector<std::wstring> shown;
};

// Only A-Z fold: a name beginning with a character between the capitals and
// the small letters stands before every letter, one beyond ASCII after them
// all, and rows that tie on the column (the rows of Pump, and those of
// Centrifugal Pump, by Source; Weight, now Olfilter, comes from Equipment)
// keep the class's order in either direction.
TEST(ClassRowsSort, FoldedNamesNonAsciiNamesAndTiesInBothDirections)
{
    const FoldedNameSortCase cases[] = {
        {Column::ColumnName, true, {L"_Seal", L"Driver", L"impeller", L"Nozzle", L"Size", L"\u00d6lfilter"}},
        {Column::ColumnName, false, {L"\u00d6lfilter", L"Size", L"Nozzle", L"impeller", L"Driver", L"_Seal"}},
        {Column::ColumnSource, true, {L"impeller", L"Driver", L"\u00d6lfilter", L"_Seal", L"Size", L"Nozzle"}},
        {Column::ColumnSource, false, {L"_Seal", L"Size", L"Nozzle", L"\u00d6lfilter", L"impeller", L"Driver"}},
    };
    for (const FoldedNameSortCase& sort : cases) {
        vxtest::ClassListHarness harness(L"Centrifugal Pump");
        auto& fixture = harness.fixture;
        ASSERT_EQ(fixture.Attribute(L"Centrifugal Pump", L"Impeller")->SetName(L"impeller"), EditResult::Written);
        ASSERT_EQ(fixture.Attribute(L"Centrifugal Pump", L"Weight")->SetName(L"\u00d6lfilter"), EditResult::Written);
        ASSERT_EQ(fixture.Attribute(L"Pump", L"Tag")->SetName(L"_Seal"), EditResult::Written);
        harness.list->SortByColumn(sort.column, sort.ascending);
        EXPECT_EQ(ClassListShownPaths(*harness.list), sort.shown)
            << "column " << sort.column << (sort.ascending ? " up" : " down");
    }
}


// A form refilled while sorted, as a hint refills it, shows its new rows in
// the order the header shows.
TEST(ClassRowsSort, RowsFilledWhileSortedComeSorted)
{
    vxtest::ClassListHarness harness(L"Centrifugal Pump");
    harness.list->SortByColumn(Column::ColumnName, false);
    harness.list->DeleteAllItems();
    harness.list->AddClassAttributes(nullptr, *harness.fixture.Class(L"Centrifugal Pump"));
    EXPECT_THAT(ClassListShownPaths(*harness.list),
                ElementsAre(L"Weight", L"Tag", L"Size", L"Nozzle", L"Impeller", L"Driver"));
}

} // namespace

// A cell ending in line breaks and blanks sorts as it shows, without them:
// Driver's description "Same" and a line later ties with Size's "Same", and
// Driver keeps its place before Size in the class's order either way.
TEST(ClassRowsSort, ACellEndingInBlanksSortsAsItShows)
{
    vxtest::ClassListHarness harness(L"Centrifugal Pump");
    const CTreeItem* driver = harness.Row(L"Driver");
    const CTreeItem* size = harness.Row(L"Size");
    ASSERT_NE(driver, nullptr);
    ASSERT_NE(size, nullptr);
    ASSERT_EQ(harness.list->Rows().Attribute(driver)->SetDescription(L"Same\r\n "), EditResult::Written);
    ASSERT_EQ(harness.list->Rows().Attribute(size)->SetDescription(L"SAME"), EditResult::Written);
    for (const bool ascending : {true, false}) {
        harness.list->SortByColumn(Column::ColumnDescription, ascending);
        const std::vector<CTreeItem*> rows = harness.list->VisibleRows();
        const auto place = [&rows](const CTreeItem* row) {
            return std::find(rows.begin(), rows.end(), row) - rows.begin();
        };
        EXPECT_EQ(place(size), place(driver) + 1) << (ascending ? "up" : "down");
    }
}
