/*
 * Loads an enumeration's values into a set of opening fields and, on OK, turns the entered fields
 * into setter calls. Two flags read while loading decide what may be written: the name and the two
 * switches need one, the texts and the category the other. Commit puts the checks that write
 * nothing first, then makes the enumeration if there is none yet, then writes. Each value is
 * compared with what the enumeration holds now, so an unchanged one reaches no setter.
 */
#include "dialogs/enumerationdlg/enumerationdlgrules.h"

#include "classstore/unstorabletextrefusal.h"
#include "classstore/vxclassstore.h"
#include "globalinclude/textref.h"
#include "objectmodel/omenumeration.h"
#include "objectmodel/omvxclasslibrary.h"
#include "platform/nocase.h"
#include "viewsunits/csenumeration.h"

namespace {

std::wstring EnumerationDlgText(const wchar_t* text) { return std::wstring(TextRef(text).view()); }

// Passes on a refusal alone; other results stay silent, and the caller goes on to its next write.
void EnumerationDlgReport(EditResult result, const std::function<void()>& onRefusal)
{
    if (result == EditResult::Refused) onRefusal();
}

// The texts are compared without regard to case before their setters run, so
// a change of case alone is no change here.
bool EnumerationDlgTextDiffers(std::wstring_view entered, const wchar_t* effective)
{
    return !vx::EqualNoCase(entered, TextRef(effective).view());
}

} // namespace

EnumerationDlgRules::EnumerationDlgRules(CVXClassStore& store, CCSEnumeration* item, COMVXClassLibrary* library)
    : store_(store), item_(item), library_(library), isNew_(item == nullptr)
{
    // For a new enumeration item_ is null, so nothing is read: the fields and the flags keep the
    // defaults of their own types.
    if (!isNew_) LoadExisting();
}

void EnumerationDlgRules::LoadExisting()
{
    flags_ = {.editable = item_->CanEdit(), .fullyWritable = item_->AreAllDefinitionsWritable()};
    opening_.name = EnumerationDlgText(item_->GetName());
    opening_.displayName = EnumerationDlgText(item_->GetDisplayName());
    opening_.description = EnumerationDlgText(item_->GetDescription());
    opening_.category = EnumerationDlgText(item_->GetCategoryName());
    // Without a primary definition both switches load as false, although a new enumeration starts
    // closed, and the library name stays empty.
    const COMEnumeration* primary = item_->GetPrimaryDefinition();
    opening_.storeAsInteger = primary != nullptr && primary->StoreAsInteger;
    opening_.closed = primary != nullptr && primary->EnumIsClosed;
    if (primary != nullptr && primary->Library != nullptr) libraryName_ = std::wstring(primary->Library->Name.view());
}

std::wstring EnumerationDlgRules::Caption() const
{
    return CaptionWithSuffix(kEnumerationDlgCaption, flags_, CaptionSuffixes::ReadAndExtend);
}

bool EnumerationDlgRules::OkEnabled(std::wstring_view name) const
{
    return !flags_.fullyWritable || OkFollowsName(name);
}

EnumerationDlgOutcome EnumerationDlgRules::Commit(const EnumerationDlgFields& entered,
                                                  const std::function<void()>& onRefusal)
{
    // Runs before the store is touched, so one unstorable text among the four stops the whole
    // commit with nothing written.
    if (RefuseUnstorableText({entered.name, entered.displayName, entered.description, entered.category})) {
        return EnumerationDlgOutcome::Refused;
    }
    if (NeedsDuplicateCheck(isNew_, entered.name, opening_.name)) {
        const CCSEnumeration* holder = store_.FindItem<CCSEnumeration>(entered.name.c_str());
        // Finding the edited enumeration itself is no conflict. For a new one item_ is null, so
        // whoever holds the name counts as a duplicate.
        if (holder != nullptr && holder != item_) return EnumerationDlgOutcome::Duplicate;
    }
    if (isNew_) {
        CCSEnumeration* made = store_.NewEnumeration(entered.name.c_str(), library_);
        if (made == nullptr) return EnumerationDlgOutcome::Refused;
        // From here on the object is an existing enumeration: a further Commit edits it instead of
        // making a second one, and the duplicate check compares against the name it was made with.
        item_ = made;
        isNew_ = false;
        opening_.name = entered.name;
    }
    if (flags_.fullyWritable) {
        // A refused rename ends the commit before the switches and texts are written. Later
        // refusals go to onRefusal instead, and the outcome is still Written.
        if (!vx::EqualNoCase(entered.name, TextRef(item_->GetName()).view()) &&
            item_->SetName(entered.name.c_str()) == EditResult::Refused) {
            return EnumerationDlgOutcome::Refused;
        }
        WriteStructure(entered, onRefusal);
    }
    if (flags_.editable) WriteDescriptive(entered, onRefusal);
    return EnumerationDlgOutcome::Written;
}

// The flags live on the primary definition; their setters mark its library
// modified like every other write, so a change of either alone is saved.
void EnumerationDlgRules::WriteStructure(const EnumerationDlgFields& entered, const std::function<void()>& onRefusal)
{
    const COMEnumeration* primary = item_->GetPrimaryDefinition();
    if (primary == nullptr) return;
    if (entered.storeAsInteger != primary->StoreAsInteger) {
        EnumerationDlgReport(item_->SetStoreAsInteger(entered.storeAsInteger), onRefusal);
    }
    if (entered.closed != primary->EnumIsClosed) {
        EnumerationDlgReport(item_->SetEnumIsClosed(entered.closed), onRefusal);
    }
}

void EnumerationDlgRules::WriteDescriptive(const EnumerationDlgFields& entered,
                                           const std::function<void()>& onRefusal)
{
    if (EnumerationDlgTextDiffers(entered.displayName, item_->GetDisplayName())) {
        EnumerationDlgReport(item_->SetDisplayName(entered.displayName.c_str()), onRefusal);
    }
    if (EnumerationDlgTextDiffers(entered.description, item_->GetDescription())) {
        EnumerationDlgReport(item_->SetDescription(entered.description.c_str()), onRefusal);
    }
    const wchar_t* category = item_->GetCategoryName();
    // A null category counts as changed whatever was entered, so even an empty entry is set.
    if (category == nullptr || EnumerationDlgTextDiffers(entered.category, category)) {
        EnumerationDlgReport(item_->SetCategoryName(entered.category.c_str()), onRefusal);
        store_.AddCategoryName(entered.category.c_str());
    }
}
