/*
 * Settles an association after a combine. The primary decides the path: without one the
 * definitions are dealt with as orphans, with one the roles first get their GUIDs and are then
 * linked into the classes that show them.
 */
#include "classstore/csassociation.h"

#include "classstore/csclass.h"
#include "globalinclude/vxbxrmodule.h"
#include "objectmodel/guidsource.h"

void NewRoleGUID(vx::com::Guid& out) { NewItemGUID(out); }

bool CCSAssociation::PostCombine(const wchar_t* entryName)
{
    COMAssociation* primary = GetPrimaryDefinition();
    if (primary == nullptr) {
        RemoveOrphanedDefinitions(entryName);
        return false;
    }
    CreateMissingRoleGuids(*primary);
    LinkRoleAttributes();
    return true;
}

void CCSAssociation::RemoveOrphanedDefinitions(const wchar_t* entryName)
{
    CVXBXRModule& module = CVXBXRModule::Instance();
    // The primary may only lie in an include that failed to load this time.
    if (store_ != nullptr && store_->KeepsOrphanedDefinitions()) {
        // Returning here spares the definitions, yet PostCombine still answers false.
        module.LogMessage(LogSeverity::Warning, kKeepingOrphanAssociation, entryName);
        return;
    }
    module.LogMessage(LogSeverity::Warning, kRemovingAssociation, entryName);
    while (!GetDefinitions().empty()) DestroyDefinition(GetDefinitions().back());
}

bool CCSAssociation::CreateMissingRoleGuids(COMAssociation& primary)
{
    if (IsInCompiledLibrary(primary)) return false;
    bool created = false;
    for (COMRole& role : primary.Roles) {
        if (!role.PrimaryGUID.IsNull()) continue;
        NewRoleGUID(role.PrimaryGUID);
        created = true;
    }
    // Without this test a combine would log a warning and mark the library changed even when both
    // roles already had a GUID.
    if (!created) return false;
    CVXBXRModule::Instance().LogMessage(LogSeverity::Warning, kCreatingRoleGuids, GetName());
    MarkDefinitionChanged(primary);
    return true;
}

void CCSAssociation::LinkRoleAttributes()
{
    for (std::int32_t roleIndex = 0; roleIndex < 2; ++roleIndex) {
        // A role whose owner class is not found is passed over, so one role can be linked without
        // the other.
        if (CCSClass* owner = GetRoleOwnerClass(roleIndex)) owner->AddAssociationRole(this, roleIndex);
    }
}
