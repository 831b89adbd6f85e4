/*
 * Supplies the option list with its rows, cell texts, sort order and edit rules from the class
 * store. Fill gives each effective option a number as its key, and the other methods get from a
 * row back to its option through that key. Every lookup resolves the enumeration and searches its
 * definitions afresh, so a row whose option is gone shows empty cells and refuses edits.
 */
#include "forms/enumform/enumerationrows.h"

#include "classstore/definitionlibrary.h"
#include "classstore/vxclassstore.h"
#include "forms/enumform/enumerationstatus.h"
#include "forms/treeitem.h"
#include "platform/format.h"
#include "platform/nocase.h"
#include "viewsunits/csenumeration.h"

#include <variant>

namespace {

// Cell texts lose trailing line breaks and blanks, as every form list shows them.
std::wstring EnumerationCellTextTrimmed(std::wstring_view text)
{
    // For "Red \r\n" the last character kept is at index 2, so three characters remain. Text of
    // nothing but blanks and line breaks becomes empty; leading blanks stay.
    const std::size_t end = text.find_last_not_of(L"\r\n ");
    return std::wstring(end == std::wstring_view::npos ? std::wstring_view() : text.substr(0, end + 1));
}

// Comparing instead of subtracting avoids overflow: the difference of -2147483648 and 1 does not
// fit in 32 bits.
int EnumerationThreeWay(std::int32_t a, std::int32_t b) { return a < b ? -1 : (a > b ? 1 : 0); }

} // namespace

// Resolved on each call rather than kept, so the result turns null once the item is gone. The type
// is checked before the cast because the store hands out the base class.
CCSEnumeration* EnumerationRows::Enumeration() const
{
    if (enumeration_.kind != ItemEnumeration) return nullptr;
    CCSBase* item = store_.Resolve(enumeration_).item;
    return item != nullptr && item->GetType() == ItemEnumeration ? static_cast<CCSEnumeration*>(item) : nullptr;
}

std::vector<std::int64_t> EnumerationRows::Fill()
{
    // Keys of an earlier fill find nothing from here on, so rows still holding them have no
    // option.
    options_.clear();
    std::vector<std::int64_t> keys;
    const CCSEnumeration* enumeration = Enumeration();
    if (enumeration == nullptr) return keys;
    std::vector<COMOption*> options;
    enumeration->GetOptions(options);
    for (COMOption* option : options) keys.push_back(KeyFor(*option));
    return keys;
}

// The counter goes on across fills: after three options, a refill starts with the fourth number. A
// key from an old row thus cannot lead to a different option.
std::int64_t EnumerationRows::KeyFor(COMOption& option)
{
    const std::int64_t key = nextKey_++;
    options_.emplace(key, &option);
    return key;
}

// The search covers all options of the enumeration's definitions, not just the effective ones that
// Fill lists.
COMOption* EnumerationRows::OptionOfKey(std::int64_t key) const
{
    const auto found = options_.find(key);
    const CCSEnumeration* enumeration = Enumeration();
    if (found == options_.end() || enumeration == nullptr) return nullptr;
    // The remembered address is only compared, never followed, until a live
    // definition of the enumeration is seen to hold it.
    for (const COMEnumeration* definition : enumeration->GetDefinitions()) {
        for (const auto& option : definition->Options) {
            if (option.get() == found->second) return option.get();
        }
    }
    return nullptr;
}

COMOption* EnumerationRows::OptionOf(const CTreeItem& row) const
{
    // A row whose data holds something other than a number has no option.
    const auto* key = std::get_if<std::int64_t>(&row.data);
    return key != nullptr ? OptionOfKey(*key) : nullptr;
}

bool EnumerationRows::NameEquals(const CTreeItem& row, std::wstring_view name) const
{
    const COMOption* option = OptionOf(row);
    return option != nullptr && vx::EqualNoCase(option->Name.view(), name);
}

// The form asks this after a move and refills when the answer is no. A differing count, a
// differing order or a row without an option each make it false.
bool EnumerationRows::RowsFollowOptions(const std::vector<std::unique_ptr<CTreeItem>>& rows) const
{
    const CCSEnumeration* enumeration = Enumeration();
    if (enumeration == nullptr) return false;
    std::vector<COMOption*> options;
    enumeration->GetOptions(options);
    if (options.size() != rows.size()) return false;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (OptionOf(*rows[i]) != options[i]) return false;
    }
    return true;
}

bool EnumerationRows::IsEnumerationEditable() const
{
    const CCSEnumeration* enumeration = Enumeration();
    return enumeration != nullptr && enumeration->CanEdit();
}

bool EnumerationRows::AreAllDefinitionsWritable() const
{
    const CCSEnumeration* enumeration = Enumeration();
    return enumeration != nullptr && enumeration->AreAllDefinitionsWritable();
}

bool EnumerationRows::IsStatusEditable(const COMOption& option) const
{
    // An option with any other status keeps it, even where the enumeration can be edited.
    return IsEnumerationEditable() && (option.Status == OptionStatusEnabled || option.Status == OptionStatusDisabled);
}

bool EnumerationRows::IsCellEditable(const CTreeItem& row, int columnId) const
{
    const COMOption* option = OptionOf(row);
    if (option == nullptr) return false;
    switch (columnId) {
    case kEnumerationName:
    case kEnumerationDescription:
    // These cells are written into the option itself, so its own library decides. A status change
    // may instead go to a new option in another definition, so it depends on the enumeration as a
    // whole.
    case kEnumerationIntegerValue: return !IsLibraryReadOnly(LibraryOf(*option->Owner));
    case kEnumerationStatus: return IsStatusEditable(*option);
    default: return false;
    }
}

std::wstring EnumerationRows::TextOf(const COMOption& option, int columnId) const
{
    switch (columnId) {
    case kEnumerationName: return EnumerationCellTextTrimmed(option.Name.view());
    case kEnumerationDescription: return EnumerationCellTextTrimmed(option.Description.view());
    case kEnumerationIntegerValue: return vx::Format(L"%d", option.IntegerValue);
    case kEnumerationStatus: return OptionStatusWord(option.Status);
    default: return {};
    }
}

std::wstring EnumerationRows::CellText(const CTreeItem& row, int columnId)
{
    const COMOption* option = OptionOf(row);
    return option != nullptr ? TextOf(*option, columnId) : std::wstring();
}

// Texts sort with regard to case; values by number.
int EnumerationRows::Compare(const CTreeItem& a, const CTreeItem& b, TreeListColumn column)
{
    const COMOption* first = OptionOf(a);
    const COMOption* second = OptionOf(b);
    // Zero ranks the rows as equal; it also covers column -1, which stands for no sorting.
    if (first == nullptr || second == nullptr || column.id < 0 || column.id >= kEnumerationColumnCount) return 0;
    if (column.id == kEnumerationIntegerValue) return EnumerationThreeWay(first->IntegerValue, second->IntegerValue);
    // The trimmed cell texts are compared, the status by its word. Capitals come before small
    // letters, so "Zoo" sorts ahead of "apple".
    const int order = TextOf(*first, column.id).compare(TextOf(*second, column.id));
    return order < 0 ? -1 : (order > 0 ? 1 : 0);
}
