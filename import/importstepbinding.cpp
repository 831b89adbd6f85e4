/*
 * Brings one class view binding into the target store by finding the target's counterparts of its
 * two ends. The class view end is found by recursion up the parent chain, the composite view by
 * its name alone. With both ends known, a binding already between them is merged; otherwise the
 * target class view makes a new one, which is then filled from the source. The views must
 * therefore be in the target before their bindings are imported.
 */
#include "import/importall.h"
#include "import/importcontext.h"
#include "import/importmerges.h"
#include "import/importsteps.h"
#include "import/importviewcopies.h"
#include "classstore/vxclassstore.h"
#include "globalinclude/vxbxrmodule.h"
#include "viewsunits/csclassview.h"
#include "viewsunits/csclassviewbinding.h"
#include "viewsunits/cscompositeview.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

// The views met on the way up from a node view: a parent chain that comes
// back to a view it passed has no public view to end at.
CCSClassView* ResolveView(const CCSClassView& source, const CVXClassStore& target,
                          std::vector<const CCSClassView*>& met)
{
    const COMClassView* primary = source.GetPrimaryDefinition();
    if (primary == nullptr) return nullptr;
    if (primary->ParentViewGUID.IsNull()) return target.FindItem<CCSClassView>(source.GetName());
    if (std::find(met.begin(), met.end(), &source) != met.end()) return nullptr;
    met.push_back(&source);
    const CCSClassViewAttribute* node = source.GetParentAttribute();
    if (node == nullptr || node->GetClassView() == nullptr) return nullptr;
    // For the node view Pump.Motor.Shaft the calls climb to Pump, which is looked up by name. Each
    // return then goes one step down in the target: attribute Motor of Pump, then attribute Shaft
    // of Motor's view.
    const CCSClassView* parent = ResolveView(*node->GetClassView(), target, met);
    const CCSClassViewAttribute* targetNode = parent != nullptr ? parent->FindAttribute(node->GetName()) : nullptr;
    // An attribute of the right name but another data type does not count as the node, so the
    // whole chain resolves to null.
    if (targetNode == nullptr || targetNode->GetDataType() != AttributeTypeObject) return nullptr;
    return targetNode->GetReferencedClassView();
}

} // namespace

CCSClassView* ResolveImportedBindingClassView(const ImportContext&, const CCSClassView& source,
                                              const CVXClassStore& target)
{
    std::vector<const CCSClassView*> met;
    return ResolveView(source, target, met);
}

void ImportClassViewBinding(const ImportContext& context, CVXClassStore& target, const CCSClassViewBinding& source)
{
    if (source.GetPrimaryDefinition() == nullptr) return;
    const std::wstring name = source.BuildName();
    if (context.IsSkipped(L"Binding", name)) return;
    const CCSClassView* sourceView = source.GetClassView();
    const CCSCompositeView* sourceComposite = source.GetCompositeView();
    if (sourceView == nullptr || sourceComposite == nullptr) return;
    CCSClassView* view = ResolveImportedBindingClassView(context, *sourceView, target);
    CCSCompositeView* composite = target.FindItem<CCSCompositeView>(sourceComposite->GetName());
    if (view == nullptr || composite == nullptr) return;
    // The pair of views identifies the binding in the target; the built name serves the skip test
    // and the log.
    if (CCSClassViewBinding* existing = view->FindBinding(*composite)) {
        MergeClassViewBinding(context, source, *existing);
        return;
    }
    CVXBXRModule& module = CVXBXRModule::Instance();
    module.LogMessage(LogSeverity::Progress, L"Copying Class View Binding %ls\n", name);
    CCSClassViewBinding* made = view->CreateViewBinding(composite, nullptr);
    // The progress line is already out here, so a binding that cannot be made leaves both lines in
    // the log.
    if (made == nullptr) {
        module.LogMessage(LogSeverity::Warning, L"No writeable library to copy Class View Binding %ls to.\n", name);
        return;
    }
    CopyClassViewBinding(source, *made);
}
