#include "import/importviewcopies.h"

#include "classstore/editresult.h"
#include "classstore/vxclassstore.h"
#include "import/importcommonproperties.h"
#include "viewsunits/classviewapplicationtexts.h"
#include "viewsunits/csclassview.h"
#include "viewsunits/csclassviewattribute.h"

#include <algorithm>
#include <vector>

namespace {

// The application fields are the primaries' alone, and are written only when
// no definition of the target lies in a library that may not be edited.
void CopyApplicationFields(const CCSClassView& source, CCSClassView& target)
{
    const COMClassView* from = source.GetPrimaryDefinition();
    COMClassView* to = target.GetPrimaryDefinition();
    if (from == nullptr || to == nullptr || !target.AllDefinitionsEditable()) return;
    CopyApplicationText(*from, *to, &COMClassView::Application);
    AllowRefusal(target.SetApplicationClassList(from->ApplicationClasses));
    CopyLaterApplicationTexts(*from, *to);
}

// One copy of a view with the node views below it. The source views being
// copied are remembered, so that node links that lead back to one of them
// (a malformed file can make a ring) end instead of copying without end.
class ClassViewCopy {
public:
    void CopyView(const CCSClassView& source, CCSClassView& target)
    {
        copying_.push_back(&source);
        CopyCommonProperties(source, target);
        CopyApplicationFields(source, target);
        std::vector<CCSClassViewAttribute*> attributes;
        source.GetAttributes(attributes);
        for (const CCSClassViewAttribute* attribute : attributes) {
            if (CCSClassViewAttribute* copy = target.AppendAttribute(attribute->GetName())) {
                CopyAttribute(*attribute, *copy);
            }
        }
        copying_.pop_back();
    }

    void CopyAttribute(const CCSClassViewAttribute& source, CCSClassViewAttribute& target)
    {
        CopyCommonProperties(source, target);
        AllowRefusal(target.SetMultiplicity(source.GetMultiplicity()));
        const AttributeType type = source.GetDataType();
        AllowRefusal(target.SetDataType(type));
        switch (type) {
        case AttributeTypeReal:
            AllowRefusal(target.SetQuantityType(source.GetQuantityType()));
            AllowRefusal(target.SetUnits(source.GetUnits()));
            break;
        case AttributeTypeEnumeration: AllowRefusal(target.SetEnumName(source.GetEnumName())); break;
        case AttributeTypeObject: CopyReferencedView(source, target); break;
        default: break;
        }
    }

private:
    // A node view is never shared: the target gets a hidden view of its own
    // with a copy of the source's. A view that is not a node view, or that
    // the source store lacks, is named.
    void CopyReferencedView(const CCSClassViewAttribute& source, CCSClassViewAttribute& target)
    {
        const CCSClassView* node = source.GetReferencedClassView();
        CVXClassStore* store = target.GetClassStore();
        if (node == nullptr || !node->HasParentView() || store == nullptr || IsBeingCopied(*node)) {
            AllowRefusal(target.SetClassViewName(source.GetClassViewName()));
            return;
        }
        // Null with the reason on the thread when the target's library cannot
        // take a view; the attribute then keeps what it has.
        if (CCSClassView* copy = store->NewNodeClassView(target)) CopyView(*node, *copy);
    }

    bool IsBeingCopied(const CCSClassView& view) const
    {
        return std::find(copying_.begin(), copying_.end(), &view) != copying_.end();
    }

    std::vector<const CCSClassView*> copying_;
};

} // namespace

void CopyClassView(const CCSClassView& source, CCSClassView& target)
{
    ClassViewCopy().CopyView(source, target);
}

void CopyClassViewAttribute(const CCSClassViewAttribute& source, CCSClassViewAttribute& target)
{
    ClassViewCopy().CopyAttribute(source, target);
}
