/*
 * Renames a class and carries the new name to what refers to it by name. SetName asks the store
 * for the referring classes, then goes through the associations and composite views;
 * CorrectClassName does the work for one class, on its superclass entries and its attributes.
 * FileReferences then files the class under the names it now uses, so that later lookups by name
 * find it.
 */
#include "classstore/csclass.h"

#include "classstore/csassociation.h"
#include "classstore/definitionlibrary.h"
#include "classstore/stringequal.h"
#include "classstore/vxclassstore.h"
#include "viewsunits/cscompositeview.h"
#include "globalinclude/stringhelpers.h"
#include "globalinclude/vxbxrmodule.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace {

constexpr wchar_t kCannotCorrectInheritance[] =
    L"WARNING: Unable to correct the inheritance list for class %ls, it is part of the Class Store %ls\n";
constexpr wchar_t kCorrectingInheritance[] = L"Correcting the inheritance list for class %ls\n";

} // namespace

EditResult CCSClass::SetName(const wchar_t* newName)
{
    const auto& definitions = GetDefinitions();
    // Copied before the rename, as the definition's own text is what Rename changes and the old
    // name is still needed afterwards.
    const OwnedString oldName = definitions.empty() ? OwnedString(GetName()) : definitions.front()->Name;
    const EditResult result = Rename(newName);
    // Any result but Written stops here, so references keep the old name when the rename did not
    // take place.
    if (result != EditResult::Written || store_ == nullptr) return result;
    // Only the classes that name the old name have anything to correct, the
    // class itself among them when an attribute refers to its own class (a
    // tree's parent link), which would otherwise name a class that no longer
    // exists.
    for (CCSClass* item : store_->FindReferringClasses(oldName.c_str(), true, true)) {
        item->CorrectClassName(oldName.c_str(), newName);
    }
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
            // A definition in a compiled library keeps the old name, so the class can go on naming
            // it after the correction.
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
    // Comes last, when superclasses and attributes both carry their new names; filed earlier, the
    // class would stay under the old ones.
    FileReferences();
}

void CCSClass::FileReferences()
{
    if (store_ == nullptr || !store_->Holds(*this)) return;
    using Reference = ClassReferenceIndex::Reference;
    // Built afresh from the current state. Superclasses A and B plus one attribute of class C give
    // three keys, and an attribute without a class name gives none.
    std::vector<std::uint64_t> keys;
    for (const COMClass* definition : GetDefinitions()) {
        for (const OwnedString& superclass : definition->Superclasses) {
            keys.push_back(ClassReferenceIndex::KeyOf(Reference::Superclass, superclass));
        }
    }
    for (const auto& attribute : ownAttributes_) {
        const COMAttribute* primary = attribute->GetPrimaryDefinition();
        if (primary != nullptr && !primary->ClassName.IsNull()) {
            keys.push_back(ClassReferenceIndex::KeyOf(Reference::AttributeType, primary->ClassName));
        }
    }
    store_->GetClassReferences().File(*this, std::move(keys));
}
