/*
 * Checks one attribute and adds the findings to the caller's report. Once the attribute is in
 * scope, the tests of the name, namesakes, type references and route all run, so one attribute can
 * give several findings.
 */
#include "viewsunits/cscompositeviewattribute.h"

#include "classstore/checkscope.h"
#include "classstore/itemnamerules.h"
#include "globalinclude/reportinfo.h"
#include "globalinclude/stringhelpers.h"
#include "viewsunits/cscompositeview.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

// The attribute itself is left out by address. Of "Speed" and "speed" in one view each finds the
// other, so both are reported when both are checked.
bool HasNamesake(const CCSCompositeViewAttribute& attribute)
{
    const CCSCompositeView* view = attribute.GetCompositeView();
    if (view == nullptr) return false;
    std::vector<CCSCompositeViewAttribute*> attributes;
    view->GetAttributes(attributes);
    return std::any_of(attributes.begin(), attributes.end(), [&attribute](const CCSCompositeViewAttribute* other) {
        return other != &attribute && StringEqualNoCase(other->GetName(), attribute.GetName());
    });
}

} // namespace

void CCSCompositeViewAttribute::Check(CReportInfo& list, bool showWarnings, const COMVXClassLibrary* library,
                                      bool force) const
{
    if (!IsInCheckScope(GetDefinitions(), library, force)) return;
    const CLocationObject location = GetLocation(kNameColumn);
    std::wstring error;
    if (!ValidateAttributeName(GetName(), error)) {
        list.AddReport(CheckMessageId::InvalidName, location, GetName(), error);
    }
    if (HasNamesake(*this)) list.AddReport(CheckMessageId::AttributeDefinedMultipleTimes, location, GetName());
    CheckTypeReferences(list);
    CheckRoute(list, showWarnings);
}
