/*
 * Renames, deletes and moves associations and follows class renames in their roles. Two lists must
 * agree about a definition: the item's own list of pointers and the library's vector that owns the
 * object. Deleting takes the definition out of both, while moving changes only the owning vector
 * and the Library pointer.
 */
#include "classstore/csassociation.h"

#include "classstore/csclass.h"
#include "classstore/takeowned.h"
#include "globalinclude/stringhelpers.h"
#include "globalinclude/vxbxrmodule.h"
#include "globalinclude/vxcomexception.h"

#include <memory>

namespace {

inline constexpr wchar_t kCannotCorrectRole0[] =
    L"Unable to correct Class Name of assocation %ls role %ls - it is part of class store %ls\n";
inline constexpr wchar_t kCannotCorrectRole1[] =
    L"Unable to correct Class Name of assocation %ls role %ls - it is part of the class store %ls\n";
inline constexpr wchar_t kCorrectingRole[] = L"Correcting Class Name of association %ls role %ls\n";

} // namespace

void CCSAssociation::DestroyDefinition(COMAssociation* definition)
{
    RemoveDefinition(definition);
    if (definition->Library == nullptr) return;
    std::unique_ptr<COMAssociation> owned = TakeOwned(definition->Library->Associations, definition);
    // The definition is still alive here, held by owned, so its library can be marked; it is
    // destroyed when the function returns.
    if (owned != nullptr) MarkDefinitionChanged(*owned);
}

HRESULT CCSAssociation::SetName(const wchar_t* name)
{
    VXComException record;
    return RunMethod(record, [&] {
        // Tested before the name, so a locked library gives S_FALSE even when the name is empty.
        if (!AreAllDefinitionsWritable()) {
            record.hr = S_FALSE;
            return;
        }
        if (IsEmptyText(name)) ThrowVXComException(record, E_INVALIDARG, kAssociationNameEmpty);
        if (Rename(name) == EditResult::Refused) ThrowVXComException(record, E_FAIL, kAssociationNameTaken, name);
    });
}

void CCSAssociation::CorrectClassName(const wchar_t* oldName, const wchar_t* newName)
{
    COMAssociation* primary = GetPrimaryDefinition();
    if (primary == nullptr || oldName == nullptr) return;
    CorrectRoleClassName(*primary, 0, oldName, newName);
    CorrectRoleClassName(*primary, 1, oldName, newName);
}

void CCSAssociation::CorrectRoleClassName(COMAssociation& primary, std::int32_t roleIndex, const wchar_t* oldName,
                                          const wchar_t* newName)
{
    COMRole& role = primary.Roles[roleIndex == 0 ? 0 : 1];
    if (!StringEqualNoCase(role.ClassName.c_str(), oldName)) return;
    CVXBXRModule& module = CVXBXRModule::Instance();
    if (IsInCompiledLibrary(primary)) {
        module.LogMessage(LogSeverity::Warning, roleIndex == 0 ? kCannotCorrectRole0 : kCannotCorrectRole1, primary.Name, role.Name,
                          primary.Library->Name);
        return;
    }
    module.LogMessage(LogSeverity::Progress, kCorrectingRole, primary.Name, role.Name);
    role.ClassName.Assign(newName);
    MarkDefinitionChanged(primary);
}

bool CCSAssociation::Delete(COMVXClassLibrary* library)
{
    if (library != nullptr) {
        COMAssociation* inLibrary = FirstDefinitionIn(GetDefinitions(), library);
        if (inLibrary == nullptr) return false;
        // Take a primary and two extensions, each in its own library: naming an extension's
        // library destroys that one definition, while naming the primary's library falls through
        // and destroys all three.
        if (!inLibrary->IsPrimary() && GetDefinitions().size() > 1) {
            DestroyDefinition(inLibrary);
            return false;
        }
    }
    // Must run while the primary still exists: the owner classes are found through the class names
    // in its roles. After the loop below no owner would be found and the classes would keep their
    // role attributes.
    UnlinkRoleAttributes();
    while (!GetDefinitions().empty()) DestroyDefinition(GetDefinitions().back());
    // Wrappers and views may still point here: the store keeps the item until it goes.
    if (store_ != nullptr) store_->RetireItem(*this);
    return true;
}

void CCSAssociation::UnlinkRoleAttributes()
{
    for (std::int32_t roleIndex = 0; roleIndex < 2; ++roleIndex) {
        if (CCSClass* owner = GetRoleOwnerClass(roleIndex)) owner->RemoveAssociationRole(this, roleIndex);
    }
}

void CCSAssociation::MoveToLibrary(COMVXClassLibrary* source, COMVXClassLibrary* target)
{
    if (source == nullptr || target == nullptr || source == target) return;
    COMAssociation* definition = FirstDefinitionIn(GetDefinitions(), source);
    if (definition == nullptr) return;
    std::unique_ptr<COMAssociation> moved = TakeOwned(source->Associations, definition);
    if (moved == nullptr) return;
    // Marked here while Library is still the source, and again after the switch, so that both
    // libraries count as changed.
    MarkDefinitionChanged(*definition);
    // Only ownership changes hands. The object keeps its address, so the pointer in the item's
    // list and the local one stay valid.
    target->Associations.push_back(std::move(moved));
    definition->Library = target;
    MarkDefinitionChanged(*definition);
}
