/*
 * Holds the dialog's working copy of a quantity type and decides what may be changed in it. The
 * constructor fills the records, the unit-set defaults and the base type entries from the item, or
 * from the store alone for a new type; later edits change only these members. Units are tied
 * together by name, so RemoveRecord and SelectBaseType end with RefreshUnitSetDefaults, which
 * drops or replaces names that no longer have a record.
 */
#include "dialogs/quantitytypedlg/quantitytypedlgrules.h"

#include "classstore/vxclassstore.h"
#include "dialogs/itemdialog/itemdialogrules.h"
#include "globalinclude/textref.h"
#include "platform/nocase.h"
#include "viewsunits/csquantitytype.h"
#include "viewsunits/csunitset.h"

#include <algorithm>

namespace {

std::wstring QtDlgText(const wchar_t* text)
{
    return std::wstring(TextRef(text).view());
}

// Empty both for a type without a primary definition and for one that names no base; callers treat
// the two alike.
std::wstring QtDlgBaseTypeName(const CCSQuantityType& item)
{
    const COMQuantityType* primary = item.GetPrimaryDefinition();
    return primary != nullptr ? std::wstring(primary->BaseTypeName.view()) : std::wstring();
}

// The unit set's entry in the maps of the item's definitions, the last
// definition that has one winning.
std::optional<std::wstring> QtDlgOwnDefault(const CCSQuantityType& item, const wchar_t* unitSet)
{
    const auto& definitions = item.GetDefinitions();
    for (auto at = definitions.rbegin(); at != definitions.rend(); ++at) {
        const SearchResult where = (*at)->UnitSetUOMs.Find(unitSet);
        // An entry with an empty value still counts: it comes back as an empty text, not as
        // nullopt, so LoadUnitSetDefaults looks no further.
        if (where.found) return std::wstring((*at)->UnitSetUOMs[where.index].value.view());
    }
    return std::nullopt;
}

// Case is ignored, so "FT" and "ft" name the same unit.
bool QtDlgHoldsName(const std::vector<std::wstring>& names, std::wstring_view name)
{
    return std::any_of(names.begin(), names.end(),
                       [name](const std::wstring& held) { return vx::EqualNoCase(held, name); });
}

} // namespace

// For a new type both permission flags keep their initial true. The order of the steps matters:
// LoadBaseTypes sets the baseType_ that the last two statements read, and SelectBaseType refreshes
// the defaults that LoadUnitSetDefaults has listed.
QuantityTypeDlgRules::QuantityTypeDlgRules(CVXClassStore& store, CCSQuantityType* item, COMVXClassLibrary* library,
                                           const std::wstring& basePreset)
    : store_(store), item_(item), library_(library), isNew_(item == nullptr)
{
    if (item_ != nullptr) {
        fullyWritable_ = item_->AreAllDefinitionsWritable();
        editable_ = item_->CanEdit();
        LoadItem();
    }
    LoadUnitSetDefaults();
    LoadBaseTypes(basePreset);
    addEnabled_ = editable_ && vx::EqualNoCase(baseType_, kQTNoBaseType);
    if (isNew_ && !basePreset.empty()) SelectBaseType(baseType_);
}

void QuantityTypeDlgRules::LoadItem()
{
    const std::wstring baseName = QtDlgBaseTypeName(*item_);
    const CCSQuantityType* source = baseName.empty() ? item_ : item_->LookupQuantityType(baseName.c_str());
    // A derived type shows the units of its base, and shows them read-only. If the base cannot be
    // found, the records stay empty.
    if (source != nullptr) LoadRecordsOf(*source, source != item_);
    item_->GetCustomProperties(customProperties_);
    name = QtDlgText(item_->GetName());
    description = QtDlgText(item_->GetDescription());
    category = QtDlgText(item_->GetCategoryName());
    OwnedStringArray order;
    item_->GetUOMDisplayOrder(order);
    for (const OwnedString& entry : order) displayOrder.emplace_back(entry.view());
}

void QuantityTypeDlgRules::LoadRecordsOf(const CCSQuantityType& source, bool readOnly)
{
    // The old records are discarded, including those the user has added or edited.
    records_.clear();
    std::vector<CCSUOM*> uoms;
    source.GetUOMs(uoms);
    for (const CCSUOM* uom : uoms) {
        records_.push_back(MakeUOMRecord(*uom));
        if (readOnly) ClearUOMPermissions(*records_.back());
    }
}

void QuantityTypeDlgRules::LoadUnitSetDefaults()
{
    const std::wstring baseName = item_ != nullptr ? QtDlgBaseTypeName(*item_) : std::wstring();
    // item_ is not null here when baseName is filled, since the name was read from it.
    const CCSQuantityType* base = baseName.empty() ? nullptr : item_->LookupQuantityType(baseName.c_str());
    for (const auto& entry : store_.Index<CCSUnitSet>()) {
        const wchar_t* unitSet = entry.item->GetName();
        std::wstring uom;
        // The first source that applies wins: the type's own entry, then the base's default, then,
        // for a type without a base, its first display unit. A base that cannot be found gives an
        // empty text, and so does a new type, but the unit set is listed all the same.
        if (item_ != nullptr) {
            if (std::optional<std::wstring> own = QtDlgOwnDefault(*item_, unitSet)) {
                uom = *own;
            } else if (!baseName.empty()) {
                uom = base != nullptr ? QtDlgText(base->GetDefaultUOM(unitSet)) : std::wstring();
            } else {
                uom = QtDlgText(item_->GetFirstDisplayUOM());
            }
        }
        unitSetDefaults_.push_back({QtDlgText(unitSet), uom});
    }
}

void QuantityTypeDlgRules::LoadBaseTypes(const std::wstring& basePreset)
{
    if (item_ != nullptr) {
        const std::wstring baseName = QtDlgBaseTypeName(*item_);
        baseType_ = baseName.empty() ? kQTNoBaseType : baseName;
        // An existing type gets its current base as the sole entry, since Controls allows the
        // choice only for a new type.
        baseTypeEntries_.push_back(baseType_);
        return;
    }
    baseTypeEntries_.emplace_back(kQTNoBaseType);
    baseType_ = kQTNoBaseType;
    for (const auto& entry : store_.Index<CCSQuantityType>()) {
        const CCSQuantityType& candidate = *entry.item;
        const COMQuantityType* primary = candidate.GetPrimaryDefinition();
        // Only types that name no base themselves are offered, so a new type cannot be based on a
        // derived one.
        if (primary == nullptr || !primary->BaseTypeName.IsEmpty()) continue;
        const std::wstring candidateName = QtDlgText(candidate.GetName());
        baseTypeEntries_.push_back(candidateName);
        // The stored spelling is taken over: the preset "length" selects "Length".
        if (vx::EqualNoCase(candidateName, basePreset)) baseType_ = candidateName;
    }
}

std::wstring QuantityTypeDlgRules::Caption() const
{
    return CaptionWithSuffix(L"Quantity Type Properties", {.editable = editable_, .fullyWritable = fullyWritable_},
                             CaptionSuffixes::UnitStyle);
}

QTDlgControls QuantityTypeDlgRules::Controls() const
{
    // The name needs fullyWritable_, while description and category need only editable_, so OK is
    // on as soon as either holds.
    return {.name = fullyWritable_,
            .description = editable_,
            .category = editable_,
            .baseType = isNew_,
            .add = addEnabled_,
            .orderButtons = editable_,
            .ok = fullyWritable_ || editable_};
}

void QuantityTypeDlgRules::SelectBaseType(const std::wstring& text)
{
    baseType_ = text;
    const CCSQuantityType* base = nullptr;
    if (!text.empty() && !vx::EqualNoCase(text, kQTNoBaseType)) base = store_.FindQuantityType(text.c_str());
    if (base != nullptr) {
        LoadRecordsOf(*base, true);
        addEnabled_ = false;
    } else {
        for (auto& record : records_) {
            record->fullyWritable = true;
            record->editable = true;
            record->quantityTypeWritable = true;
        }
        // Without a base the new type takes units of its own.
        addEnabled_ = editable_ && vx::EqualNoCase(text, kQTNoBaseType);
    }
    RefreshUnitSetDefaults();
}

bool QuantityTypeDlgRules::CanEditRecord(std::optional<std::size_t> index) const
{
    return index && *index < records_.size() && records_[*index]->editable;
}

// Removal asks a different flag from editing, so a record can allow one and not the other. No
// selection, or an index past the end, gives false in both.
bool QuantityTypeDlgRules::CanRemoveRecord(std::optional<std::size_t> index) const
{
    return index && *index < records_.size() && records_[*index]->quantityTypeWritable;
}

void QuantityTypeDlgRules::AddRecord(std::unique_ptr<QTUOMRecord> record)
{
    // Adding leaves every listed name valid, so no refresh is needed.
    if (record != nullptr) records_.push_back(std::move(record));
}

void QuantityTypeDlgRules::RemoveRecord(std::size_t index)
{
    if (!CanRemoveRecord(index)) return;
    records_.erase(records_.begin() + static_cast<std::ptrdiff_t>(index));
    RefreshUnitSetDefaults();
}

std::vector<std::wstring> QuantityTypeDlgRules::RecordNames() const
{
    std::vector<std::wstring> names;
    for (const auto& record : records_) names.push_back(record->name);
    return names;
}

std::vector<std::wstring> QuantityTypeDlgRules::OrderChoices(int except) const
{
    std::vector<std::wstring> listed;
    for (std::size_t row = 0; row < displayOrder.size(); ++row) {
        if (static_cast<int>(row) != except) listed.push_back(displayOrder[row]);
    }
    std::vector<std::wstring> choices;
    // With records m, ft, in and the order ft, m, editing row 0 offers ft and in, because the
    // row's own name is not counted as listed; a new row (-1) is offered only in.
    for (const auto& record : records_) {
        if (!QtDlgHoldsName(listed, record->name)) choices.push_back(record->name);
    }
    return choices;
}

void QuantityTypeDlgRules::SetUnitSetDefault(std::size_t index, const std::wstring& uom)
{
    // The unit is not checked against the records here; the next refresh replaces a name that has
    // none.
    if (index < unitSetDefaults_.size()) unitSetDefaults_[index].uom = uom;
}

void QuantityTypeDlgRules::RefreshUnitSetDefaults()
{
    const std::vector<std::wstring> names = RecordNames();
    // The order is pruned before the fallback is taken, so its first row is sure to name a record.
    // Example: with the order ft, m and ft just removed, m is left, and each default that was ft
    // becomes m.
    std::erase_if(displayOrder, [&](const std::wstring& row) { return !QtDlgHoldsName(names, row); });
    std::wstring fallback;
    if (!displayOrder.empty()) {
        fallback = displayOrder.front();
    } else if (!names.empty()) {
        fallback = names.front();
    }
    for (QTUnitSetDefault& pair : unitSetDefaults_) {
        // A default that still names a record is kept, even if it is not in the display order.
        // Without records the fallback is empty, and so every default becomes empty.
        if (!QtDlgHoldsName(names, pair.uom)) pair.uom = fallback;
    }
}
