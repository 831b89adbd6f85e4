#include "forms/classform/classrows.h"

#include "forms/treeitem.h"
#include "platform/nocase.h"
#include "platform/textranks.h"
#include "platform/prefetch.h"

#include <string_view>
#include <vector>

namespace {

int ClassSign(std::size_t a, std::size_t b) { return a < b ? -1 : (a > b ? 1 : 0); }

// The cell's text as it shows (no trailing line breaks or blanks), folded
// as Compare compares it, appended to keys.
void AppendFoldedCell(std::wstring& keys, std::wstring_view text)
{
    const std::size_t end = text.find_last_not_of(L"\r\n ");
    AppendFoldedKey(keys, text.substr(0, end == std::wstring_view::npos ? 0 : end + 1));
}

// The attributes' names, read in place, as keys.
void AppendNameKeys(std::span<const CCSClassAttribute* const> attributes, SiblingSortKeys& keys)
{
    std::vector<const wchar_t*> names(attributes.size());
    for (std::size_t at = 0; at < attributes.size(); ++at) {
        if (at + vx::kPrefetchStage < attributes.size()) vx::PrefetchLine(attributes[at + vx::kPrefetchStage]);
        names[at] = attributes[at]->GetName();
    }
    for (std::size_t at = 0; at < names.size(); ++at) {
        if (at + vx::kPrefetchStage < names.size() && names[at + vx::kPrefetchStage] != nullptr) {
            vx::PrefetchLine(names[at + vx::kPrefetchStage]);
        }
        AppendFoldedCell(keys.text, names[at] != nullptr ? std::wstring_view(names[at]) : std::wstring_view());
        keys.EndKey();
    }
}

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

// The store is read in passes over the group: the rows' attributes, then
// their names, then the names' characters, which lie scattered in a large
// store; the later passes ask for their memory a few rows ahead, so that the
// reads of many rows are under way at once.
bool ClassRows::SortKeys(std::span<const std::unique_ptr<CTreeItem>> siblings, TreeListColumn column,
                         SiblingSortKeys& keys)
{
    if (column.id < 0) return false;
    std::vector<const CCSClassAttribute*> attributes(siblings.size());
    for (std::size_t at = 0; at < siblings.size(); ++at) {
        attributes[at] = Attribute(siblings[at].get());
        if (attributes[at] == nullptr) return false;
    }
    if (column.id >= kClassColumnCount) {
        keys.ends.assign(siblings.size(), 0);
    } else if (column.id == CCSClassAttribute::ColumnName) {
        AppendNameKeys(attributes, keys);
    } else {
        for (const CCSClassAttribute* attribute : attributes) {
            AppendFoldedCell(keys.text, AttributeCellText(*attribute, column.id));
            keys.EndKey();
        }
    }
    return true;
}
