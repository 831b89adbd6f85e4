#include "viewsunits/csclassview.h"

#include "classstore/checkscope.h"
#include "classstore/itemnamerules.h"
#include "globalinclude/reportinfo.h"

#include <string>

// Node views take their names from the attributes that lead to them, so only
// public views answer to the item name rule. The attributes are asked whatever
// the view's scope: their mappings are checked even in a class store.
void CCSClassView::Check(CReportInfo& list, bool showWarnings, const COMVXClassLibrary* library, bool force) const
{
    const COMClassView* primary = GetPrimaryDefinition();
    std::wstring error;
    if (IsInCheckScope(GetDefinitions(), library, force) && primary != nullptr && primary->ParentViewGUID.IsNull() &&
        !ValidateItemName(GetName(), error)) {
        CLocationObject location;
        GetLocation(location);
        list.AddReport(CheckMessageId::InvalidName, location, GetName(), error);
    }
    for (const auto& attribute : attributes_) attribute->Check(list, showWarnings, library, force);
}
