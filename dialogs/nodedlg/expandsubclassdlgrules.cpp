/*
 * Collects the direct subclasses of a class and sorts them by name without regard to case.
 */
#include "dialogs/nodedlg/expandsubclassdlgrules.h"

#include "classstore/csclass.h"
#include "platform/nocase.h"

#include <algorithm>

std::vector<CCSClass*> ExpandSubclassDlgRules::SubclassesByName(const CCSClass& of)
{
    std::vector<CCSClass*> subclasses;
    of.GetSubClasses(subclasses);
    // Stable, so names that differ only in case keep the order GetSubClasses gave.
    std::stable_sort(subclasses.begin(), subclasses.end(), [](const CCSClass* a, const CCSClass* b) {
        return vx::CompareNoCase(a->GetName(), b->GetName()) < 0;
    });
    return subclasses;
}
