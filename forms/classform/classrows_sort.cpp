#include "forms/classform/classrows.h"

#include "forms/treeitem.h"
#include "platform/nocase.h"
#include "platform/textranks.h"

namespace {

int ClassSign(std::size_t a, std::size_t b) { return a < b ? -1 : (a > b ? 1 : 0); }

} // namespace

// Siblings only: the list sorts each row's children apart, so a row always
// stays above its children. Without a sort column the shown class's order
// decides, and rows it does not list keep the order they were made in.
int ClassRows::Compare(const CTreeItem& a, const CTreeItem& b, TreeListColumn column)
{
    const CCSClassAttribute* first = Attribute(&a);
    const CCSClassAttribute* second = Attribute(&b);
    if (first == nullptr || second == nullptr) return 0;
    if (column.id < 0) {
        const int byPosition = ClassSign(PositionInShownClass(*first), PositionInShownClass(*second));
        if (byPosition != 0) return byPosition;
        return ClassSign(static_cast<std::size_t>(a.IndexInParent()), static_cast<std::size_t>(b.IndexInParent()));
    }
    if (column.id >= kClassColumnCount) return 0;
    const int order = vx::CompareNoCase(CellText(a, column.id), CellText(b, column.id));
    return order < 0 ? -1 : (order > 0 ? 1 : 0);
}

std::optional<std::wstring> ClassRows::SortKey(const CTreeItem& row, TreeListColumn column)
{
    if (column.id < 0 || Attribute(&row) == nullptr) return std::nullopt;
    if (column.id >= kClassColumnCount) return std::wstring();
    return FoldedKey(CellText(row, column.id));
}
