#include "classstore/csclass.h"

#include "classstore/csassociation.h"
#include "classstore/definitionlibrary.h"
#include "classstore/stringequal.h"
#include "classstore/vxclassstore.h"
#include "viewsunits/cscompositeview.h"
#include "globalinclude/stringhelpers.h"
#include "globalinclude/vxbxrmodule.h"

namespace {

constexpr wchar_t kCannotCorrectInheritance[] =
    L"WARNING: Unable to correct the inheritance list for class %ls, it is part of the Class Store %ls\n";
constexpr wchar_t kCorrectingInheritance[] = L"Correcting the inheritance list for class %ls\n";

} // namespace

EditResult CCSClass::SetName(const wchar_t* newName)
{
    const auto& definitions = GetDefinitions();
    const OwnedString oldName = definitions.empty() ? OwnedString(GetName()) : definitions.front()->Name;
    const EditResult result = Rename(newName);
    if (result != EditResult::Written || store_ == nullptr) return result;
    // The class itself too: an attribute that refers to its own class (a tree's
    // parent link) would otherwise name a class that no longer exists.
    for (const auto& entry : store_->Index<CCSClass>()) entry.item->CorrectClassName(oldName.c_str(), newName);
    for (const auto& entry : store_->Index<CCSAssociation>()) entry.item->CorrectClassName(oldName.c_str(), newName);
    for (const auto& entry : store_->Index<CCSCompositeView>()) entry.item->OnClassRenamed(oldName.c_str(), newName);
    return result;
}

void CCSClass::CorrectClassName(const wchar_t* oldName, const wchar_t* newName)
{
    CVXBXRModule& module = CVXBXRModule::Instance();
    for (COMClass* definition : GetDefinitions()) {
        for (OwnedString& superclass : definition->Superclasses) {
            if (!StringEqualNoCase(superclass.c_str(), oldName)) continue;
            if (IsInCompiledLibrary(*definition)) {
                module.LogMessage(LogSeverity::Warning, kCannotCorrectInheritance, GetName(), definition->Library->Name);
                continue;
            }
            module.LogMessage(LogSeverity::Progress, kCorrectingInheritance, GetName());
            superclass.Assign(newName);
            MarkDefinitionChanged(*definition);
        }
    }
    for (const auto& attribute : ownAttributes_) attribute->CorrectClassName(oldName, newName);
}
