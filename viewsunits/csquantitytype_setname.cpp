#include "viewsunits/csquantitytype.h"

#include "classstore/csclass.h"
#include "classstore/definitionlibrary.h"
#include "classstore/vxclassstore.h"
#include "globalinclude/stringhelpers.h"
#include "globalinclude/vxbxrmodule.h"
#include "viewsunits/unitviewreferences.h"

namespace {

constexpr wchar_t kCannotCorrectBaseName[] =
    L"WARNING: Unable to correct the Base Quantity Type name for Quantity Type %ls, it is part of the Class Store %ls\n";
constexpr wchar_t kCorrectingBaseName[] = L"Correcting the Base Quantity Type name for Quantity Type %ls\n";

} // namespace

EditResult CCSQuantityType::SetName(const wchar_t* newName)
{
    if (!IsEmptyText(newName) && StringEqualNoCase(GetName(), newName)) return EditResult::Unchanged;
    const OwnedString oldName(GetName());
    const bool base = IsBaseType();
    const EditResult result = Rename(newName);
    if (result != EditResult::Written || store_ == nullptr) return result;
    for (const auto& entry : store_->Index<CCSClass>()) entry.item->CorrectQuantityTypeName(oldName.c_str(), newName);
    CorrectViewQuantityTypeNames(*store_, oldName.c_str(), newName);
    if (base) CorrectDerivedBaseNames(oldName.c_str());
    return result;
}

// The lines name this quantity type, the base, by its new name.
void CCSQuantityType::CorrectDerivedBaseNames(const wchar_t* oldName)
{
    CVXBXRModule& module = CVXBXRModule::Instance();
    for (const auto& entry : store_->Index<CCSQuantityType>()) {
        if (entry.item.get() == this) continue;
        COMQuantityType* primary = entry.item->GetPrimaryDefinition();
        if (primary == nullptr || !StringEqualNoCase(primary->BaseTypeName.c_str(), oldName)) continue;
        if (IsInCompiledLibrary(*primary)) {
            module.LogMessage(LogSeverity::Warning, kCannotCorrectBaseName, GetName(), primary->Library->Name);
            continue;
        }
        module.LogMessage(LogSeverity::Progress, kCorrectingBaseName, GetName());
        primary->BaseTypeName.Assign(GetName());
        MarkDefinitionChanged(*primary);
    }
}
