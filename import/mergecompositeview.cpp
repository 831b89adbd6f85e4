/*
 * Merges a source composite view into a target one: the common properties first, then attribute by
 * attribute in the order the source gives them. An attribute the target has under the same name
 * gets only its common properties merged. One it lacks is appended and filled from the source,
 * provided an extension is given.
 */
#include "import/importcontext.h"
#include "import/importmergelog.h"
#include "import/importmerges.h"
#include "import/importviewcopies.h"

#include "globalinclude/textref.h"
#include "viewsunits/cscompositeview.h"
#include "viewsunits/cscompositeviewattribute.h"

#include <vector>

namespace {

void AddAttribute(const CCSCompositeView& source, CCSCompositeView& target, const CCSCompositeViewAttribute& attribute)
{
    LogMergeChange(L"Adding attribute %ls to Composite View %ls\n", attribute.GetName(), target.GetName());
    if (!GetExtensionForImport(source, target)) return;
    // The append may give null, and then the attribute is left out while the loop goes on with the
    // next one.
    if (CCSCompositeViewAttribute* made = target.AppendAttribute(attribute.GetName())) {
        CopyCompositeViewAttribute(attribute, *made);
    }
}

} // namespace

// The class name, and the route, type and other data of an attribute both
// have, stay as the target has them. The check has no closing line.
void MergeCompositeView(const ImportContext& context, const CCSCompositeView& source, CCSCompositeView& target)
{
    ImportCommonProperties(context, source, target);
    LogMergeChange(L"Checking attributes of Composite View %ls...\n", target.GetName());
    std::vector<CCSCompositeViewAttribute*> attributes;
    source.GetAttributes(attributes);
    for (const CCSCompositeViewAttribute* attribute : attributes) {
        if (context.IsSkipped(L"CompAttr", TextRef(source.GetName()).view(), TextRef(attribute->GetName()).view())) {
            continue;
        }
        // The match is by name and not by route: a source attribute of another name is added even
        // when the target has one with the same route.
        if (CCSCompositeViewAttribute* held = target.FindAttribute(attribute->GetName())) {
            ImportCommonProperties(context, *attribute, *held);
        } else {
            AddAttribute(source, target, *attribute);
        }
    }
}
