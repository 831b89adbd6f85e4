/*
 * Hands deletion and moving to the shared unit item helpers; deletion also needs the store.
 */
#include "viewsunits/csenumeration.h"

#include "viewsunits/unititemedits.h"

bool CCSEnumeration::Delete(const COMVXClassLibrary* library) { return DeleteUnitItem(*this, store_, library); }

void CCSEnumeration::MoveToLibrary(COMVXClassLibrary& source, COMVXClassLibrary& target)
{
    MoveUnitItemDefinition(*this, source, target);
}
