#include "import/importcommonproperties.h"
#include "import/importcopies.h"

#include "classstore/editresult.h"
#include "viewsunits/csuom.h"

// Doubles are compared exactly: the copy is to give the same bytes, not a
// value close to them.
void CopyUOM(const CCSUOM& source, CCSUOM& target)
{
    CopyCommonProperties(source, target);
    if (source.GetFormula() != target.GetFormula() && target.CanEdit()) {
        AllowRefusal(target.SetFormula(source.GetFormula()));
    }
    if (source.GetFactor() != target.GetFactor() && target.CanEdit()) {
        AllowRefusal(target.SetFactor(source.GetFactor()));
    }
    if (source.GetOffset() != target.GetOffset() && target.CanEdit()) {
        AllowRefusal(target.SetOffset(source.GetOffset()));
    }
}
