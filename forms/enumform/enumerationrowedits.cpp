#include "forms/enumform/enumerationrows.h"

#include "classstore/definitionlibrary.h"
#include "classstore/itemedittexts.h"
#include "forms/enumform/enumerationstatus.h"
#include "forms/treeitem.h"
#include "platform/format.h"
#include "platform/nocase.h"
#include "platform/numbers.h"
#include "viewsunits/csenumeration.h"

#include <optional>
#include <vector>

namespace {

// The spreadsheet export takes the option names of an enumeration up to this
// length in all.
constexpr std::size_t kEnumerationExportTextLimit = 255;

// The file keeps an option's integer value in 32 bits: a number beyond them is
// refused rather than changed to the nearest limit behind the user's back.
constexpr wchar_t kIntegerValueOutOfRange[] =
    L"The Integer Value %ls is out of range: it must lie between -2147483648 and 2147483647";

} // namespace

// An edit writes only where the cell may be edited, whether typed, pasted or
// cut; afterwards the library that holds the value is marked changed (with the
// read-only warning for a read-only file), also when the value stayed the same.
void EnumerationRows::SetCellText(CTreeItem& row, int columnId, const std::wstring& text)
{
    COMOption* option = OptionOf(row);
    if (option == nullptr || !IsCellEditable(row, columnId)) return;
    COMOption* holder = option;
    switch (columnId) {
    case kEnumerationName:
        if (RefusesName(*option, text)) return;
        option->Name.Assign(text.c_str());
        break;
    case kEnumerationDescription: option->Description.Assign(text.c_str()); break;
    case kEnumerationIntegerValue:
        if (RefusesIntegerValue(text)) return;
        option->IntegerValue = vx::ParseInt32(text).value_or(0);
        break;
    case kEnumerationStatus: holder = ApplyStatus(row, *option, ParseOptionStatus(text)); break;
    default: return;
    }
    if (holder == nullptr) return;
    SetLibraryModifiedByDefinition(LibraryOf(*holder->Owner), true);
    const CCSEnumeration* enumeration = Enumeration();
    const std::size_t length = enumeration != nullptr ? enumeration->GetOptionsTextLength() : 0;
    if (length > kEnumerationExportTextLimit && listener_ != nullptr) listener_->OptionNamesTooLong(length);
}

bool EnumerationRows::RefusesName(const COMOption& option, const std::wstring& name)
{
    const CCSEnumeration* enumeration = Enumeration();
    if (name.empty() || enumeration == nullptr) return false;
    std::vector<COMOption*> shown;
    enumeration->GetOptions(shown);
    for (const COMOption* other : shown) {
        if (other == &option || !vx::EqualNoCase(other->Name.view(), name)) continue;
        if (listener_ != nullptr) {
            listener_->EditRefused(vx::Format(kItemNameTaken, ItemKindWithArticle(ItemEnumerationOption), name));
        }
        return true;
    }
    return false;
}

bool EnumerationRows::RefusesIntegerValue(const std::wstring& text)
{
    const std::optional<vx::ParsedInt32> parsed = vx::ParseInt32Checked(text);
    if (!parsed || !parsed->outOfRange) return false;
    if (listener_ != nullptr) listener_->EditRefused(vx::Format(kIntegerValueOutOfRange, text));
    return true;
}

// An option outside the compiled stores takes the status where it is. A
// compiled option is redefined in the editable definition, whose new option
// takes the status and replaces the row; an unchanged status writes nothing.
COMOption* EnumerationRows::ApplyStatus(CTreeItem& row, COMOption& option, OptionStatus status)
{
    CCSEnumeration* enumeration = Enumeration();
    if (enumeration == nullptr) return nullptr;
    if (enumeration->AreAllDefinitionsWritable() || !IsInCompiledLibrary(*option.Owner)) {
        option.Status = status;
        return &option;
    }
    if (status == option.Status) return &option;
    COMEnumeration* editable = enumeration->GetEditableDefinition(true, nullptr, false);
    if (editable == nullptr) return nullptr;
    COMOption& redefined = editable->AddOption();
    redefined.Name = option.Name;
    redefined.IntegerValue = option.IntegerValue;
    redefined.Status = status;
    const std::int64_t key = KeyFor(redefined);
    row.data = key;
    if (listener_ != nullptr) listener_->RowReplaced(key);
    return &redefined;
}
