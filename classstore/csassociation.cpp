/*
 * Answers questions about a merged association and edits its discipline list. Role reads go
 * through the primary definition, so without one GetRole gives null and both the owner lookup and
 * the usage search find nothing. Disciplines come instead from the last definition that has names,
 * and an edit is compared with that effective list before a definition is chosen to take it.
 */
#include "classstore/csassociation.h"

#include "classstore/csclass.h"
#include "classstore/disciplinelist.h"
#include "classstore/toplevelextension.h"
#include "globalinclude/usageinfo.h"
#include "platform/format.h"

#include <cstddef>

COMAssociation* CCSAssociation::CreateExtension(const COMAssociation& primary, COMVXClassLibrary& target)
{
    return CompleteTopLevelExtension(*this, target.AddAssociation(), primary, target, true);
}

COMRole* CCSAssociation::GetRole(std::int32_t roleIndex) const
{
    COMAssociation* primary = GetPrimaryDefinition();
    if (primary == nullptr || roleIndex < 0 || roleIndex > 1) return nullptr;
    return &primary->Roles[static_cast<std::size_t>(roleIndex)];
}

CCSClass* CCSAssociation::GetRoleOwnerClass(std::int32_t roleIndex) const
{
    // The flipped index needs no test of its own: 2 becomes -1 and -1 becomes 2, and GetRole
    // answers both with null.
    const COMRole* other = GetRole(1 - roleIndex);
    if (other == nullptr || other->ClassName.IsNull() || store_ == nullptr) return nullptr;
    return store_->FindClass(other->ClassName.c_str());
}

void CCSAssociation::GetDisciplines(OwnedStringArray& out) const
{
    CopyDisciplines(LastNonEmptyDisciplines(GetDefinitions()), out);
}

EditResult CCSAssociation::SetDisciplines(const OwnedStringArray& names)
{
    OwnedStringArray current;
    GetDisciplines(current);
    if (SameDisciplines(names, current)) return EditResult::Unchanged;
    COMAssociation* target =
        TargetOfEdit(LastDefinitionWithDisciplines(GetDefinitions()), names.empty(), L"disciplines");
    if (target == nullptr) return EditResult::Refused;
    AssignDisciplines(target->DisciplineNames, names);
    MarkDefinitionChanged(*target);
    return EditResult::Written;
}

void CCSAssociation::FindClassUsages(const wchar_t* className, CUsageInfo& usages) const
{
    const COMAssociation* primary = GetPrimaryDefinition();
    if (primary == nullptr || className == nullptr) return;
    for (const COMRole& role : primary->Roles) {
        if (!StringEqualNoCase(role.ClassName.c_str(), className)) continue;
        usages.AddUsage(GetLocation(), GetName(), vx::Format(L"The class is used as a role of association %ls", GetName()));
        // Stopping at the first match keeps an association whose two roles both name the class
        // down to one usage.
        return;
    }
}

CLocationObject CCSAssociation::GetLocation() const
{
    CLocationObject location;
    location.kind = ItemAssociation;
    location.constructName = GetName();
    return location;
}
