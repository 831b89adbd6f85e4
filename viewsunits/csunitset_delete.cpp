/*
 * Passes both edits on to the shared unit item helpers; only Delete hands the store along.
 */
#include "viewsunits/csunitset.h"

#include "viewsunits/unititemedits.h"

bool CCSUnitSet::Delete(const COMVXClassLibrary* library) { return DeleteUnitItem(*this, store_, library); }

void CCSUnitSet::MoveToLibrary(COMVXClassLibrary& source, COMVXClassLibrary& target)
{
    MoveUnitItemDefinition(*this, source, target);
}
