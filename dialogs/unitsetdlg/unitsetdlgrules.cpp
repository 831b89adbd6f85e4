/*
 * Keeps a working copy of each quantity type's default unit for one unit set and decides which of
 * these may change. The constructor reads the store into rows_ and sorts them; after that a row is
 * known by its index, and its quantity type is looked up again by name when needed. Choosing a
 * unit or copying another set alters only rows_, not the quantity types.
 */
#include "dialogs/unitsetdlg/unitsetdlgrules.h"

#include "classstore/vxclassstore.h"
#include "globalinclude/textref.h"
#include "platform/nocase.h"
#include "viewsunits/csquantitytype.h"
#include "viewsunits/csunitset.h"
#include "viewsunits/csuom.h"

#include <algorithm>

namespace {

bool UnitSetLessNoCase(const std::wstring& a, const std::wstring& b) { return vx::CompareNoCase(a, b) < 0; }
bool UnitSetSameNoCase(const std::wstring& a, const std::wstring& b) { return vx::EqualNoCase(a, b); }

// Sorted, the first of names equal without regard to case kept.
std::vector<std::wstring> UnitSetSortedUnique(std::vector<std::wstring> names)
{
    // std::unique drops only neighbours, so the sort must use the same case-blind comparison. The
    // stable sort keeps equal names in their incoming order: {"m", "Ft", "ft"} becomes {"Ft",
    // "ft", "m"} and then {"Ft", "m"}.
    std::stable_sort(names.begin(), names.end(), UnitSetLessNoCase);
    names.erase(std::unique(names.begin(), names.end(), UnitSetSameNoCase), names.end());
    return names;
}

std::wstring UnitSetText(const wchar_t* text) { return std::wstring(TextRef(text).view()); }

// A set that exists shows the default its quantity types give it; a new one
// shows the unit each quantity type lists first.
std::wstring UnitSetOpeningDefault(const CCSQuantityType& quantityType, const CCSUnitSet* item)
{
    // Defaults are looked up by the set's name, which a new set does not have yet.
    if (item != nullptr) return UnitSetText(quantityType.GetDefaultUOM(item->GetName()));
    return UnitSetText(quantityType.GetFirstDisplayUOM());
}

UnitSetRowAccess UnitSetAccessOf(const CCSQuantityType& quantityType)
{
    // The stronger right is tested first, since CanEdit alone stands for a change by extension.
    if (quantityType.AreAllDefinitionsWritable()) return UnitSetRowAccess::Yes;
    return quantityType.CanEdit() ? UnitSetRowAccess::ExtendOnly : UnitSetRowAccess::No;
}

} // namespace

const wchar_t* UnitSetAccessText(UnitSetRowAccess access)
{
    switch (access) {
    case UnitSetRowAccess::Yes: return L"Yes";
    case UnitSetRowAccess::ExtendOnly: return L"Extend Only";
    // Leaves the switch for the common return, so a value outside the enumeration also reads "No".
    case UnitSetRowAccess::No: break;
    }
    return L"No";
}

UnitSetDlgRules::UnitSetDlgRules(CVXClassStore& store, CCSUnitSet* item, COMVXClassLibrary* library)
    : store_(store), item_(item), library_(library), creating_(item == nullptr)
{
    for (const auto& entry : store.Index<CCSQuantityType>()) {
        const CCSQuantityType& quantityType = *entry.item;
        rows_.push_back({UnitSetText(quantityType.GetName()), UnitSetOpeningDefault(quantityType, item),
                         UnitSetAccessOf(quantityType)});
    }
    // The order is fixed from here on: rows_ is not sorted again when names or units change, so
    // the row index a list item carries stays good.
    std::stable_sort(rows_.begin(), rows_.end(), [](const UnitSetRow& a, const UnitSetRow& b) {
        return UnitSetLessNoCase(a.quantityType, b.quantityType);
    });
    // A new set keeps the empty name and description and the members' default of true for both
    // edit rights.
    if (item == nullptr) return;
    name = UnitSetText(item->GetName());
    description = UnitSetText(item->GetDescription());
    editable_ = item->CanEdit();
    fullyWritable_ = item->AllDefinitionsEditable();
}

// Gives null for an index past the end or a name the store does not find, so callers test the
// result.
CCSQuantityType* UnitSetDlgRules::QuantityTypeOf(std::size_t row) const
{
    return row < rows_.size() ? store_.FindQuantityType(rows_[row].quantityType.c_str()) : nullptr;
}

bool UnitSetDlgRules::CanChangeRow(std::size_t row) const
{
    const CCSQuantityType* quantityType = QuantityTypeOf(row);
    return quantityType != nullptr && quantityType->CanEdit();
}

std::vector<std::wstring> UnitSetDlgRules::UOMChoices(std::size_t row) const
{
    const CCSQuantityType* quantityType = QuantityTypeOf(row);
    if (quantityType == nullptr) return {};
    std::vector<CCSUOM*> uoms;
    quantityType->GetUOMs(uoms);
    std::vector<std::wstring> names;
    for (const CCSUOM* uom : uoms) names.push_back(UnitSetText(uom->GetName()));
    return UnitSetSortedUnique(std::move(names));
}

void UnitSetDlgRules::SetRowUOM(std::size_t row, const std::wstring& uom)
{
    // A bad index, an empty unit or a locked row is ignored without a report. The unit is stored
    // as given, not compared with UOMChoices.
    if (row < rows_.size() && !uom.empty() && CanChangeRow(row)) rows_[row].uom = uom;
}

std::vector<std::wstring> UnitSetDlgRules::UnitSetChoices() const
{
    std::vector<std::wstring> names;
    for (const auto& entry : store_.Index<CCSUnitSet>()) names.push_back(UnitSetText(entry.item->GetName()));
    return UnitSetSortedUnique(std::move(names));
}

void UnitSetDlgRules::CopyUnitSet(const std::wstring& unitSetName)
{
    for (std::size_t row = 0; row < rows_.size(); ++row) {
        const CCSQuantityType* quantityType = QuantityTypeOf(row);
        if (quantityType == nullptr || !quantityType->CanEdit()) continue;
        // Written directly rather than through SetRowUOM, which ignores an empty unit: here an
        // empty default must clear the row.
        rows_[row].uom = UnitSetText(quantityType->GetDefaultUOM(unitSetName.c_str()));
    }
}
