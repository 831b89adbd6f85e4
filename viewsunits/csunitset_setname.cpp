/*
 * Renames a unit set and then the references to it in the quantity types, which are touched only
 * after Rename reports Written.
 */
#include "viewsunits/csunitset.h"

#include "classstore/definitionlibrary.h"
#include "classstore/editrefusal.h"
#include "classstore/itemedittexts.h"
#include "classstore/vxclassstore.h"
#include "globalinclude/stringhelpers.h"
#include "globalinclude/textref.h"
#include "viewsunits/csquantitytype.h"
#include "viewsunits/unititemedits.h"

EditResult CCSUnitSet::SetName(const wchar_t* newName)
{
    // A change of case alone, such as "abc" to "ABC", counts as no change. An empty name skips
    // this test and goes on to the checks below.
    if (!IsEmptyText(newName) && StringEqualNoCase(GetName(), newName)) return EditResult::Unchanged;
    if (const COMVXClassLibrary* locked = FirstLockedLibrary(GetDefinitions())) {
        return RefuseEdit(E_ACCESSDENIED, kEditInLockedLibrary, L"name", TextRef(GetName()).view(), locked->Name.view(),
                          locked->GetPath().view());
    }
    // A copy, because the references are looked up by the old name after Rename has replaced it.
    const OwnedString oldName(GetName());
    const EditResult result = Rename(newName);
    if (result != EditResult::Written || store_ == nullptr) return result;
    for (const auto& entry : store_->Index<CCSQuantityType>()) {
        entry.item->RenameUnitSetReferences(oldName.c_str(), newName);
    }
    return result;
}
