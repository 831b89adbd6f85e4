/*
 * Adds a unit set to the target library and completes it there as an extension of the primary.
 */
#include "viewsunits/csunitset.h"

#include "classstore/toplevelextension.h"

COMUnitSet* CCSUnitSet::CreateExtension(const COMUnitSet& primary, COMVXClassLibrary& target)
{
    return CompleteTopLevelExtension(*this, target.AddUnitSet(), primary, target, true);
}
