#include "import/importviewcopies.h"

#include "import/importcommonproperties.h"
#include "viewsunits/cscompositeview.h"
#include "viewsunits/cscompositeviewattribute.h"

#include <vector>

namespace {

// The class name is the primaries' alone and is taken as it is, but only when
// no definition of the target lies in a library that may not be edited.
void CopyClassName(const CCSCompositeView& source, CCSCompositeView& target)
{
    const COMCompositeView* from = source.GetPrimaryDefinition();
    COMCompositeView* to = target.GetPrimaryDefinition();
    if (from == nullptr || to == nullptr || !target.AllDefinitionsEditable()) return;
    to->ClassName = from->ClassName;
    to->SetModified(true);
}

} // namespace

void CopyCompositeView(const CCSCompositeView& source, CCSCompositeView& target)
{
    CopyCommonProperties(source, target);
    CopyClassName(source, target);
    std::vector<CCSCompositeViewAttribute*> attributes;
    source.GetAttributes(attributes);
    for (const CCSCompositeViewAttribute* attribute : attributes) {
        if (CCSCompositeViewAttribute* copy = target.AppendAttribute(attribute->GetName())) {
            CopyCompositeViewAttribute(*attribute, *copy);
        }
    }
}
