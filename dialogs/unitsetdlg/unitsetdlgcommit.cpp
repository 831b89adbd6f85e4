#include "dialogs/unitsetdlg/unitsetdlgrules.h"

#include "globalinclude/stringhelpers.h"
#include "classstore/unstorabletextrefusal.h"
#include "classstore/vxclassstore.h"
#include "dialogs/itemdialog/itemdialogrules.h"
#include "globalinclude/textref.h"
#include "viewsunits/csquantitytype.h"
#include "viewsunits/csunitset.h"

// What OK writes, in order: a new set first, then its name, its description
// and the defaults that changed. A refusal stops the writes; those before it
// stay, and a set made already is the one the next OK goes on with.

UnitSetOkOutcome UnitSetDlgRules::CheckName() const
{
    const std::wstring current = item_ != nullptr ? std::wstring(TextRef(item_->GetName()).view()) : std::wstring();
    if (NeedsDuplicateCheck(item_ == nullptr, name, current) && store_.FindItem<CCSUnitSet>(name.c_str()) != nullptr) {
        return UnitSetOkOutcome::DuplicateName;
    }
    // Also for a set that exists: an empty name would become the key of its
    // defaults in every quantity type.
    return name.empty() ? UnitSetOkOutcome::MissingName : UnitSetOkOutcome::Accepted;
}

UnitSetOkOutcome UnitSetDlgRules::Commit()
{
    if (RefuseUnstorableText({name, description})) return UnitSetOkOutcome::Refused;
    const UnitSetOkOutcome named = CheckName();
    if (named != UnitSetOkOutcome::Accepted) return named;
    if (item_ == nullptr) {
        item_ = store_.NewUnitSet(name.c_str(), library_);
        if (item_ == nullptr) return UnitSetOkOutcome::Refused;
    }
    if (item_->SetName(name.c_str()) == EditResult::Refused) return UnitSetOkOutcome::Refused;
    if (CommitDescription() == EditResult::Refused) return UnitSetOkOutcome::Refused;
    return CommitDefaults() == EditResult::Refused ? UnitSetOkOutcome::Refused : UnitSetOkOutcome::Accepted;
}

EditResult UnitSetDlgRules::CommitDescription()
{
    return editable_ ? item_->SetDescription(description.c_str()) : EditResult::Unchanged;
}

EditResult UnitSetDlgRules::CommitDefaults()
{
    for (std::size_t row = 0; row < rows_.size(); ++row) {
        CCSQuantityType* quantityType = QuantityTypeOf(row);
        if (quantityType == nullptr || !quantityType->CanEdit()) continue;
        if (CommitDefault(*quantityType, rows_[row].uom) == EditResult::Refused) return EditResult::Refused;
    }
    return EditResult::Unchanged;
}

// A quantity type without units has no default to store: an empty unit
// name would only leave a pair that names nothing.
EditResult UnitSetDlgRules::CommitDefault(CCSQuantityType& quantityType, const std::wstring& uom)
{
    const wchar_t* setName = item_->GetName();
    if (uom.empty() || StringEqualNoCase(quantityType.GetDefaultUOM(setName), uom.c_str())) {
        return EditResult::Unchanged;
    }
    // A quantity type defined only where nothing may be written is extended
    // in the library of a new set, else in the root.
    if (quantityType.GetExistingEditableDefinition() == nullptr) {
        COMVXClassLibrary* target = creating_ ? library_ : nullptr;
        if (quantityType.GetEditableDefinition(true, target, false) == nullptr) return EditResult::Unchanged;
    }
    return quantityType.SetUnitSetUOM(setName, uom.c_str());
}
