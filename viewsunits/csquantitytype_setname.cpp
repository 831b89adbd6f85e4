/*
 * Renames a quantity type and then corrects what names it. The references follow only after Rename
 * reports the name as written, first those in classes, class views and composite views, then the
 * base names of derived types. A refused rename therefore leaves them all alone.
 */
#include "viewsunits/csquantitytype.h"

#include "classstore/csclass.h"
#include "classstore/correctdefinitionname.h"
#include "classstore/vxclassstore.h"
#include "globalinclude/stringhelpers.h"
#include "viewsunits/csclassview.h"
#include "viewsunits/cscompositeview.h"
#include "viewsunits/typereferencerenames.h"

namespace {

constexpr NameCorrectionTexts kBaseNameTexts{
    L"Correcting the Base Quantity Type name for Quantity Type %ls\n",
    L"WARNING: Unable to correct the Base Quantity Type name for Quantity Type %ls, it is part of the Class Store %ls\n"};

} // namespace

EditResult CCSQuantityType::SetName(const wchar_t* newName)
{
    // An empty name goes past this test, so that Rename decides its result.
    if (!IsEmptyText(newName) && StringEqualNoCase(GetName(), newName)) return EditResult::Unchanged;
    // Copied now, as GetName() gives the new name once Rename has written it.
    const OwnedString oldName(GetName());
    const bool base = IsBaseType();
    const EditResult result = Rename(newName);
    if (result != EditResult::Written || store_ == nullptr) return result;
    CorrectTypeReferences(*store_,
                          {&CCSClass::CorrectQuantityTypeName, &CCSClassView::CorrectQuantityTypeName,
                           &CCSCompositeView::OnQuantityTypeRenamed},
                          oldName.c_str(), newName);
    if (base) CorrectDerivedBaseNames(oldName.c_str());
    return result;
}

// The types derived from this one, the base, name it by its new name.
void CCSQuantityType::CorrectDerivedBaseNames(const wchar_t* oldName)
{
    for (const auto& entry : store_->Index<CCSQuantityType>()) {
        if (entry.item.get() == this) continue;
        // NextBaseType and GetBaseType follow the primary's base name, so that is the one
        // corrected.
        COMQuantityType* primary = entry.item->GetPrimaryDefinition();
        if (primary == nullptr) continue;
        CorrectDefinitionName(*primary, &COMQuantityType::BaseTypeName, oldName, GetName(), kBaseNameTexts, GetName());
    }
}
