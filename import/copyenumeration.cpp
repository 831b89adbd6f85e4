#include "import/importcommonproperties.h"
#include "import/importcopies.h"

#include "viewsunits/csenumeration.h"

// An option is part of its definition, not an item with setters of its own:
// the copy appends each to the target's editable definition, whose library is
// then marked changed. Display names and custom properties of options stay
// behind.
void CopyEnumeration(const CCSEnumeration& source, CCSEnumeration& target)
{
    CopyCommonProperties(source, target);
    source.AppendOptionsTo(target);
}
