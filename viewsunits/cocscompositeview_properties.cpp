/*
 * Gives automation clients the custom properties of a composite view, one by key or all as a
 * matrix. Reading goes straight to the shared helpers with the live view. Writing takes their
 * EditResult to CheckCompositeViewEditTaken, which raises the not editable error on Refused.
 */
#include "viewsunits/cocscompositeview.h"

#include "viewsunits/wrappercustomproperties.h"

namespace com = vx::com;

HRESULT CoCSCompositeView::get_CustomProperty(const com::Bstr& key, com::Bstr* value)
{
    return Run(L"CoCSCompositeView::get_CustomProperty", [&](VXComException& record) { AnswerCustomProperty(record, Connected(record), key, value); });
}

HRESULT CoCSCompositeView::put_CustomProperty(const com::Bstr& key, const com::Bstr& value)
{
    return Run(L"CoCSCompositeView::put_CustomProperty", [&](VXComException& record) {
        CCSCompositeView& view = Connected(record);
        // Stops before the helper runs, so a view that may not be edited refuses even the value it
        // already has; the whole-set write leaves this decision to its setter.
        if (!view.CanEdit()) RaiseCompositeViewNotEditable(record, view);
        CheckCompositeViewEditTaken(record, SetOneCustomProperty(view, key, value), view);
    });
}

HRESULT CoCSCompositeView::get_CustomProperties(com::SafeArrayPtr* properties)
{
    return Run(L"CoCSCompositeView::get_CustomProperties", [&](VXComException& record) { AnswerCustomPropertyMatrix(record, Connected(record), properties); });
}

// No editability test of its own: a set that changes and cannot be stored is
// refused by the setter before it writes anything.
HRESULT CoCSCompositeView::put_CustomProperties(com::SafeArray* properties)
{
    return Run(L"CoCSCompositeView::put_CustomProperties", [&](VXComException& record) {
        CCSCompositeView& view = Connected(record);
        CheckCompositeViewEditTaken(record, ReplaceCustomProperties(record, view, properties), view);
    });
}
