#include "viewsunits/csclassviewattribute.h"

#include "classstore/copycommonproperties.h"
#include "classstore/vxclassstore.h"
#include "viewsunits/csclassview.h"
#include "viewsunits/csclassviewbinding.h"
#include "viewsunits/cscompositeview.h"

#include <vector>

namespace {

// The hidden view that the attribute owns as its node: copied with the node
// rather than named, as a copy naming it would share it. A hidden view that
// hangs below another node is only named, so that a node leading back up the
// tree cannot copy its own ancestors without end.
const CCSClassView* OwnedNodeView(const CCSClassViewAttribute& attribute)
{
    const CCSClassView* referenced = attribute.GetReferencedClassView();
    if (referenced == nullptr || !referenced->HasParentView()) return nullptr;
    return referenced->GetParentAttribute() == &attribute ? referenced : nullptr;
}

// The target view's binding to the composite view; its top view binds every
// node view below it first when the target view has none.
CCSClassViewBinding* TargetBinding(CCSClassView& targetView, CCSCompositeView& composite)
{
    if (CCSClassViewBinding* found = targetView.FindBinding(composite)) return found;
    targetView.GetTopParentView()->CreateNodeViewBindings(composite);
    return targetView.FindBinding(composite);
}

// A node's hidden view is copied into a new hidden view that the target leads
// to; any other target names the same view.
void CopyReferencedViewTo(const CCSClassViewAttribute& source, CCSClassViewAttribute& target, bool copyMappings)
{
    const CCSClassView* node = OwnedNodeView(source);
    CVXClassStore* store = target.GetClassStore();
    if (node == nullptr || store == nullptr) {
        AllowRefusal(target.SetClassViewName(source.GetClassViewName()));
        return;
    }
    if (CCSClassView* copy = store->NewNodeClassView(target)) node->CopyTo(*copy, copyMappings);
}

// Every composite view attribute that a binding of the source's view maps the
// source to gets the target mapped to it by the target view's binding.
void CopyMappingsTo(const CCSClassViewAttribute& source, CCSClassViewAttribute& target)
{
    const CCSClassView* sourceView = source.GetClassView();
    CCSClassView* targetView = target.GetClassView();
    if (sourceView == nullptr || targetView == nullptr) return;
    std::vector<CCSClassViewBinding*> bindings;
    sourceView->GetBindings(bindings);
    for (const CCSClassViewBinding* binding : bindings) {
        // A copy of the text: pasted within one view, the mapping written may
        // land in the list that holds the source's.
        const OwnedString mapped(binding->GetMappedCompositeAttribute(source.GetName()));
        CCSCompositeView* composite = binding->GetCompositeView();
        if (mapped.IsEmpty() || composite == nullptr) continue;
        if (CCSClassViewBinding* copy = TargetBinding(*targetView, *composite)) {
            AllowRefusal(copy->SetMapping(target.GetName(), mapped.c_str()));
        }
    }
}

} // namespace

void CCSClassViewAttribute::CopyTo(CCSClassViewAttribute& target, bool copyMappings) const
{
    // Each step is stored as far as the target can take it; a refused value
    // leaves the target's own.
    CopyCommonProperties(*this, target);
    AllowRefusal(target.SetMultiplicity(GetMultiplicity()));
    AllowRefusal(target.SetEditableText(&COMClassViewAttribute::HelpText, GetHelpText(), L"help text"));
    const AttributeType type = GetDataType();
    AllowRefusal(target.SetDataType(type));
    switch (type) {
    case AttributeTypeEnumeration: AllowRefusal(target.SetEnumName(GetEnumName())); break;
    case AttributeTypeReal:
        AllowRefusal(target.SetQuantityType(GetQuantityType()));
        AllowRefusal(target.SetUnits(GetUnits()));
        break;
    case AttributeTypeObject: CopyReferencedViewTo(*this, target, copyMappings); return;
    default: break;
    }
    if (copyMappings) CopyMappingsTo(*this, target);
}
