#include "viewsunits/cocsclassview.h"

#include "classstore/vxclassstore.h"
#include "globalinclude/textref.h"
#include "objectmodel/omvxclasslibrary.h"
#include "viewsunits/classviewnodes.h"
#include "viewsunits/csclassviewbinding.h"
#include "viewsunits/cscompositeview.h"
#include "viewsunits/ibxrcompositeview.h"
#include "viewsunits/wrapperobjectvector.h"

#include <vector>

namespace com = vx::com;

namespace {

CCSCompositeView& NamedCompositeView(VXComException& record, const CVXClassStore* store, const wchar_t* name)
{
    CCSCompositeView* found = store != nullptr ? store->FindItem<CCSCompositeView>(name) : nullptr;
    if (found == nullptr) ThrowVXComException(record, E_FAIL, kClassViewUnknownComposite, TextRef(name).view());
    return *found;
}

// Every binding still to be made must find a library that keeps it, tested
// before the first is made so that a refusal leaves no binding behind.
void CheckBindingLibraries(VXComException& record, const CCSClassView& view, const CCSCompositeView& compositeView)
{
    for (const CCSClassView* nodeView : NodeViewsOf(*view.GetClassStore(), view)) {
        if (nodeView->FindBinding(compositeView) != nullptr) continue;
        const COMVXClassLibrary* target = nodeView->GetBindingTargetLibrary();
        if (target == nullptr || target->IsReadOnly()) RaiseClassViewNotEditable(record, view);
    }
}

} // namespace

HRESULT CoCSClassView::CreateViewBinding(const com::Bstr& compositeViewName)
{
    return Run(L"CoCSClassView::CreateViewBinding", [&](VXComException& record) {
        CCSClassView& view = Connected(record);
        CCSCompositeView& compositeView = NamedCompositeView(record, view.GetClassStore(), compositeViewName.Get());
        CheckBindingLibraries(record, view, compositeView);
        view.CreateNodeViewBindings(compositeView);
    });
}

// A binding whose composite view is gone has nothing to hand out and is left
// out; the bindings of the node views are not the view's own.
HRESULT CoCSClassView::get_BoundCompositeViews(com::SafeArrayPtr* compositeViews)
{
    return Run(L"CoCSClassView::get_BoundCompositeViews", [&](VXComException& record) {
        const CCSClassView& view = Connected(record);
        CheckOutPointer(record, compositeViews);
        std::vector<CCSClassViewBinding*> bindings;
        view.GetBindings(bindings);
        std::vector<CCSCompositeView*> bound;
        for (const CCSClassViewBinding* binding : bindings) {
            if (CCSCompositeView* compositeView = binding->GetCompositeView()) bound.push_back(compositeView);
        }
        AnswerWrapperVector<IBXRCompositeView>(record, bound, *compositeViews);
    });
}
