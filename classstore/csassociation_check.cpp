/*
 * Checks the two roles of an association against the class store and reports what is wrong. Each
 * finding is added on its own, so one role can yield several messages in a single pass.
 */
#include "classstore/csassociation.h"

#include "classstore/checkscope.h"
#include "classstore/classlookup.h"
#include "classstore/itemnamerules.h"
#include "classstore/vxclassstore.h"
#include "globalinclude/reportinfo.h"
#include "globalinclude/stringhelpers.h"

#include <string>

void CCSAssociation::Check(CReportInfo& list, bool showWarnings, const COMVXClassLibrary* library, bool force) const
{
    if (!IsInCheckScope(GetDefinitions(), library, force)) return;
    CheckRole(0, list, showWarnings);
    CheckRole(1, list, showWarnings);
}

void CCSAssociation::CheckRole(std::int32_t roleIndex, CReportInfo& list, bool) const
{
    const COMRole* role = GetRole(roleIndex);
    if (role == nullptr) return;
    const CLocationObject location = GetLocation();
    std::wstring error;
    if (!ValidateAttributeName(role->Name.c_str(), error)) list.AddReport(CheckMessageId::InvalidRoleName, location, GetName(), error);
    if (role->ClassName.IsEmpty()) {
        list.AddReport(CheckMessageId::RoleClassNotSet, location, GetName(), role->Name);
    } else if (store_ == nullptr || FindClassForCheck(*store_, role->ClassName.c_str()) == nullptr) {
        list.AddReport(CheckMessageId::RoleClassMissing, location, GetName(), role->Name, role->ClassName);
    }
    // Tested for role 0 alone, so that two equal names are reported once and not twice. GetRole(1)
    // cannot be null here, because role 0 was just read from the same primary.
    if (roleIndex == 0 && StringEqualNoCase(role->Name.c_str(), GetRole(1)->Name.c_str())) list.AddReport(CheckMessageId::RoleNamesEqual, location, GetName());
}
