#include "viewsunits/cocsclassview.h"

#include "classstore/vxclassstore.h"
#include "globalinclude/textref.h"
#include "viewsunits/cocsclassviewattribute.h"
#include "viewsunits/wrapperobjectvector.h"

#include <vector>

namespace com = vx::com;

namespace {

// The first attribute whose primary the view's editable definition holds, as
// far as that definition exists; null without one.
const CCSClassViewAttribute* FirstAttributeOfEditableDefinition(const CCSClassView& view)
{
    const COMClassView* editable = view.GetExistingEditableDefinition();
    if (editable == nullptr) return nullptr;
    std::vector<CCSClassViewAttribute*> attributes;
    view.GetAttributes(attributes);
    for (const CCSClassViewAttribute* attribute : attributes) {
        const COMClassViewAttribute* primary = attribute->GetPrimaryDefinition();
        if (primary != nullptr && primary->Owner == editable) return attribute;
    }
    return nullptr;
}

[[noreturn]] void RaiseNotExtendable(VXComException& record, const CCSClassView& view)
{
    ThrowVXComException(record, E_FAIL, kClassViewNotExtendable, TextRef(view.GetName()).view());
}

// The new attribute goes right behind the first one the editable definition
// holds, not behind its last: three additions read first, third, second. The
// name is not tested and may repeat one the view has.
CCSClassViewAttribute& AddAttributeAt(VXComException& record, CCSClassView& view, const wchar_t* name)
{
    const CCSClassViewAttribute* anchor = FirstAttributeOfEditableDefinition(view);
    const bool after = anchor != nullptr;
    if (!view.CanInsertAttribute(anchor, after)) RaiseNotExtendable(record, view);
    CCSClassViewAttribute* made = view.AddAttribute(anchor, after, name);
    if (made == nullptr) ThrowVXComException(record, E_UNEXPECTED, kClassViewAttributeNotMade);
    return *made;
}

} // namespace

HRESULT CoCSClassView::get_Attributes(com::SafeArrayPtr* attributes)
{
    return Run(L"CoCSClassView::get_Attributes", [&](VXComException& record) {
        const CCSClassView& view = Connected(record);
        CheckOutPointer(record, attributes);
        std::vector<CCSClassViewAttribute*> list;
        view.GetAttributes(list);
        AnswerWrapperVector<IBXRClassViewAttribute>(record, list, *attributes);
    });
}

HRESULT CoCSClassView::FindAttribute(const com::Bstr& name, IBXRClassViewAttribute** attribute)
{
    return Run(L"CoCSClassView::FindAttribute", [&](VXComException& record) {
        const CCSClassView& view = Connected(record);
        CheckOutPointer(record, attribute);
        *attribute = nullptr;
        CCSClassViewAttribute* found = view.FindAttribute(name.Get());
        if (found != nullptr) HandOutClassViewAttribute(record, *found, attribute);
    });
}

HRESULT CoCSClassView::AddAttribute(const com::Bstr& name, IBXRClassViewAttribute** attribute)
{
    return Run(L"CoCSClassView::AddAttribute", [&](VXComException& record) {
        CCSClassView& view = Connected(record);
        CheckOutPointer(record, attribute);
        *attribute = nullptr;
        HandOutClassViewAttribute(record, AddAttributeAt(record, view, name.Get()), attribute);
    });
}

// The hidden view goes into the library that took the attribute, which the
// insert test found editable; should it still be refused, the attribute goes
// again so that the refusal leaves the view as it was.
HRESULT CoCSClassView::AddNodeAttribute(const com::Bstr& name, IBXRClassViewAttribute** attribute)
{
    return Run(L"CoCSClassView::AddNodeAttribute", [&](VXComException& record) {
        CCSClassView& view = Connected(record);
        CheckOutPointer(record, attribute);
        *attribute = nullptr;
        CCSClassViewAttribute& added = AddAttributeAt(record, view, name.Get());
        CVXClassStore* store = view.GetClassStore();
        if (store == nullptr || store->NewNodeClassView(added) == nullptr) {
            view.DeleteAttribute(&added);
            RaiseNotExtendable(record, view);
        }
        HandOutClassViewAttribute(record, added, attribute);
    });
}
