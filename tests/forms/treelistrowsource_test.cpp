// The tree list's row source asked directly: no list, no window and no Qt
// object anywhere, as a form's rules behind the list are tested.

#include "forms/treeitem.h"
#include "forms/treelistdefaultrowsource.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace {

// A source whose cells read "cell<column id>", the rest as the default.
class NumberedCells final : public TreeListDefaultRowSource {
public:
    // Leaves the row out of the text, so a result such as "cell3" proves that the source was
    // asked, and with the column's id rather than its place in the list.
    std::wstring CellText(const CTreeItem&, int columnId) override { return L"cell" + std::to_wstring(columnId); }
};

CTreeItem RowWithTexts(std::vector<std::wstring> texts)
{
    CTreeItem row;
    row.texts = std::move(texts);
    return row;
}

TEST(TreeListShownCellText, OwnTextsByListColumnElseTheSourcesCellAndNothingWhenHidden)
{
    NumberedCells source;
    const CTreeItem withTexts = RowWithTexts({L"alpha", L"beta"});
    const CTreeItem plain;
    struct Case {
        const char* what;
        // A reference because a row owns its children through unique pointers and cannot be
        // copied; the rows must outlive the cases.
        const CTreeItem& row;
        // The id comes first, then the list column, where -1 means hidden.
        TreeListColumn column;
        std::wstring shown;
    };
    // {3, 0} reads the row's texts[0] whatever the id. {2, 2} lies past its two texts and shows
    // nothing: a row with texts of its own does not fall back to the source. Only a row without
    // texts asks the source, by id.
    const Case cases[] = {
        {"own text of list column 0", withTexts, {3, 0}, L"alpha"},
        {"own text of list column 1, whatever the id", withTexts, {0, 1}, L"beta"},
        {"past the own texts", withTexts, {2, 2}, L""},
        {"own texts, hidden column", withTexts, {1, -1}, L""},
        {"no texts: the source's cell of the id", plain, {3, 1}, L"cell3"},
        {"no texts, hidden column", plain, {3, -1}, L""},
        {"no texts, a list column without a column", plain, {-1, 4}, L""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ShownCellText(source, c.row, c.column), c.shown) << c.what;
    }
}

TEST(TreeListDefaultRowSource, ShowsNothingStoresNothingAndTakesNoRows)
{
    TreeListDefaultRowSource source;
    CTreeItem row;
    // Gives the row a value that a store, drop or paste would have to disturb to be noticed below.
    row.data = std::int64_t{7};
    const TransferPayload payload = FormRowTransfer{ItemAttribute, ItemHandle{1, ItemAttribute, 9}, 0};

    EXPECT_EQ(source.CellText(row, 0), L"");
    source.SetCellText(row, 0, L"typed");
    source.DropRows(&row, payload, RowTransferEffect::Move);
    source.PasteRows(&row, payload, RowTransferEffect::Copy);
    EXPECT_TRUE(row.texts.empty());
    EXPECT_EQ(row.data, TreeItemData(std::int64_t{7}));

    // The defaults allow what stays inside the list, editing and moving rows, and refuse what
    // crosses its border: no drag starts, nothing is written for a transfer, and a drop is turned
    // down with or without a target row.
    EXPECT_TRUE(source.IsEditable(row, 0));
    EXPECT_TRUE(source.IsLive(row));
    EXPECT_FALSE(source.MayDragRows());
    EXPECT_TRUE(source.MayMoveRows(&row, 0));
    EXPECT_FALSE(source.WriteRows(&row).has_value());
    EXPECT_FALSE(source.MayDropRows(&row, payload));
    EXPECT_FALSE(source.MayDropRows(nullptr, payload));
}

TEST(TreeListDefaultRowSource, SortsByTheShownTextWithoutRegardToCase)
{
    TreeListDefaultRowSource source;
    // The second texts run against the first, z before a, so that the sign of a comparison tells
    // which column was read.
    const CTreeItem upper = RowWithTexts({L"ABC", L"z"});
    const CTreeItem lower = RowWithTexts({L"abd", L"a"});
    const CTreeItem same = RowWithTexts({L"abc", L"b"});
    const TreeListColumn first{0, 0};
    EXPECT_LT(source.Compare(upper, lower, first), 0);
    EXPECT_GT(source.Compare(lower, upper, first), 0);
    // This is the check that needs case ignored; ABC sorts before abd by plain character codes as
    // well.
    EXPECT_EQ(source.Compare(upper, same, first), 0);
    EXPECT_GT(source.Compare(upper, lower, TreeListColumn{1, 1}), 0) << "the column's own texts";
    EXPECT_EQ(source.Compare(upper, lower, TreeListColumn{1, -1}), 0) << "a hidden column shows nothing";
}

// A source that only says what its cells hold sorts by those texts.
TEST(TreeListDefaultRowSource, SortsRowsWithoutTextsByTheCellsADerivedSourceGives)
{
    class KeyedCells final : public TreeListDefaultRowSource {
    public:
        std::wstring CellText(const CTreeItem& row, int columnId) override
        {
            // get_if gives null when data holds another type, and such a row reads as empty.
            const auto* key = std::get_if<std::int64_t>(&row.data);
            // In column 0 key 1 gives b and key 2 gives c; in column 3 they give e and f, so the
            // order holds there too.
            return key == nullptr ? std::wstring() : std::wstring(1, static_cast<wchar_t>(L'a' + *key + columnId));
        }
    };
    KeyedCells source;
    CTreeItem b;
    b.data = std::int64_t{1};
    CTreeItem c;
    c.data = std::int64_t{2};
    EXPECT_LT(source.Compare(b, c, TreeListColumn{0, 0}), 0);
    EXPECT_GT(source.Compare(c, b, TreeListColumn{3, 2}), 0);
}

} // namespace
