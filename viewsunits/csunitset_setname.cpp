#include "viewsunits/csunitset.h"

#include "classstore/definitionlibrary.h"
#include "classstore/editrefusal.h"
#include "classstore/itemedittexts.h"
#include "classstore/vxclassstore.h"
#include "globalinclude/stringhelpers.h"
#include "globalinclude/textref.h"
#include "viewsunits/csquantitytype.h"

#include <algorithm>

EditResult CCSUnitSet::SetName(const wchar_t* newName)
{
    if (!IsEmptyText(newName) && StringEqualNoCase(GetName(), newName)) return EditResult::Unchanged;
    const auto& definitions = GetDefinitions();
    const auto locked = std::find_if(definitions.begin(), definitions.end(), [](const COMUnitSet* definition) {
        return IsLibraryReadOnly(LibraryOf(*definition));
    });
    if (locked != definitions.end()) {
        const COMVXClassLibrary* library = LibraryOf(**locked);
        return RefuseEdit(E_ACCESSDENIED, kEditInLockedLibrary, L"name", TextRef(GetName()).view(),
                          library->Name.view(), library->GetPath().view());
    }
    const OwnedString oldName(GetName());
    const EditResult result = Rename(newName);
    if (result != EditResult::Written || store_ == nullptr) return result;
    for (const auto& entry : store_->Index<CCSQuantityType>()) {
        entry.item->RenameUnitSetReferences(oldName.c_str(), newName);
    }
    return result;
}
