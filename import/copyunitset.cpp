/*
 * A unit set takes over nothing beyond the common properties.
 */
#include "import/importcommonproperties.h"
#include "import/importcopies.h"

#include "viewsunits/csunitset.h"

void CopyUnitSet(const CCSUnitSet& source, CCSUnitSet& target) { CopyCommonProperties(source, target); }
