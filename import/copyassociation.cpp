#include "import/importcommonproperties.h"
#include "import/importcopies.h"

#include "classstore/csassociation.h"
#include "classstore/editresult.h"
#include "globalinclude/ownedstringarray.h"

#include <cstdint>

namespace {

// The role setters write only what differs; the role class is refused when
// the working store has no class of that name. A role reports its
// association's category, so the association's own goes to both roles.
void CopyRole(const COMRole& role, const wchar_t* categoryName, CCSAssociation& target, std::int32_t index)
{
    AllowRefusal(target.SetRoleName(index, role.Name.c_str()));
    AllowRefusal(target.SetRoleMultiplicity(index, role.Multiplicity.c_str()));
    AllowRefusal(target.SetRoleClassName(index, role.ClassName.c_str()));
    AllowRefusal(target.SetRoleDisplayName(index, role.DisplayName.c_str()));
    AllowRefusal(target.SetRoleDescription(index, role.Description.c_str()));
    AllowRefusal(target.SetRoleCategoryName(index, categoryName));
    AllowRefusal(target.SetRoleCustomProperties(index, role.CustomProperties));
}

} // namespace

void CopyAssociation(const CCSAssociation& source, CCSAssociation& target)
{
    CopyCommonProperties(source, target);
    OwnedStringArray disciplines;
    source.GetDisciplines(disciplines);
    AllowRefusal(target.SetDisciplines(disciplines));
    for (std::int32_t index = 0; index < 2; ++index) {
        if (const COMRole* role = source.GetRole(index)) CopyRole(*role, source.GetCategoryName(), target, index);
    }
}
