/*
 * Hands the deleting and moving of quantity types to shared unit item functions, adding the store
 * for a deletion.
 */
#include "viewsunits/csquantitytype.h"

#include "viewsunits/unititemedits.h"

bool CCSQuantityType::Delete(const COMVXClassLibrary* library) { return DeleteUnitItem(*this, store_, library); }

void CCSQuantityType::MoveToLibrary(COMVXClassLibrary& source, COMVXClassLibrary& target)
{
    MoveUnitItemDefinition(*this, source, target);
}
