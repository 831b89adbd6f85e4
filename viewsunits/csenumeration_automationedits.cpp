/*
 * Carries out the automation edits of an enumeration's flags and single options. Each edit first
 * finds the definition that holds the value, then asks RefusedAsLocked about its library, and only
 * then writes and marks the definition changed. A refusal therefore leaves the data as it was.
 */
#include "viewsunits/csenumeration.h"

#include "classstore/definitionlibrary.h"
#include "classstore/itemedittexts.h"
#include "globalinclude/textref.h"

#include <vector>

namespace {

// Whether the definition's library may not be edited; the refusal, naming the
// value and its holder, is then on the thread.
bool RefusedAsLocked(const COMEnumeration& definition, const wchar_t* what, const wchar_t* holder)
{
    // A definition whose library is not read-only returns false with no error set, and the edit
    // goes on.
    const COMVXClassLibrary* library = LibraryOf(definition);
    if (!IsLibraryReadOnly(library)) return false;
    AllowRefusal(RefuseEdit(E_ACCESSDENIED, kEditInLockedLibrary, what, TextRef(holder).view(), library->Name.view(),
                            library->GetPath().view()));
    return true;
}

// The member pointer selects the flag, so both flag setters share one order of tests: a missing
// primary first, then a locked library.
EditResult SetPrimaryFlag(CCSEnumeration& item, bool COMEnumeration::*flag, bool value, const wchar_t* what)
{
    COMEnumeration* primary = item.GetPrimaryDefinition();
    if (primary == nullptr) return RefuseEdit(E_FAIL, kNoPrimaryDefinition, what, TextRef(item.GetName()).view());
    if (RefusedAsLocked(*primary, what, item.GetName())) return EditResult::Refused;
    primary->*flag = value;
    MarkDefinitionChanged(*primary);
    return EditResult::Written;
}

} // namespace

EditResult CCSEnumeration::SetEnumIsClosed(bool closed)
{
    return SetPrimaryFlag(*this, &COMEnumeration::EnumIsClosed, closed, L"closed flag");
}

EditResult CCSEnumeration::SetStoreAsInteger(bool asInteger)
{
    return SetPrimaryFlag(*this, &COMEnumeration::StoreAsInteger, asInteger, L"store-as-integer flag");
}

EditResult CCSEnumeration::SetOptionValue(COMOption& option, std::int32_t value)
{
    if (RefusedAsLocked(*option.Owner, L"value", option.Name.c_str())) return EditResult::Refused;
    option.IntegerValue = value;
    MarkDefinitionChanged(*option.Owner);
    return EditResult::Written;
}

EditResult CCSEnumeration::RemoveOption(const COMOption& option)
{
    // Bound before the erase, which destroys the option; afterwards neither this method nor its
    // caller may use the option.
    COMEnumeration& definition = *option.Owner;
    if (RefusedAsLocked(definition, L"options", GetName())) return EditResult::Refused;
    MarkDefinitionChanged(definition);
    std::erase_if(definition.Options, [&option](const auto& owned) { return owned.get() == &option; });
    return EditResult::Written;
}
