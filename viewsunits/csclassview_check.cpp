#include "viewsunits/csclassview.h"

#include "classstore/checkscope.h"
#include "classstore/itemnamerules.h"
#include "globalinclude/reportinfo.h"

#include <string>

// Node views take their names from the attributes that lead to them, so only
// public views answer to the item name rule.
void CCSClassView::Check(CReportInfo& list, bool, const COMVXClassLibrary* library, bool force) const
{
    if (!IsInCheckScope(GetDefinitions(), library, force)) return;
    const COMClassView* primary = GetPrimaryDefinition();
    if (primary == nullptr || !primary->ParentViewGUID.IsNull()) return;
    std::wstring error;
    if (ValidateItemName(GetName(), error)) return;
    CLocationObject location;
    GetLocation(location);
    list.AddReport(CheckMessageId::InvalidName, location, GetName(), error);
}
