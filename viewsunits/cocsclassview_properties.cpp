/*
 * Serves the custom property calls of a class view's automation object by passing the live item to
 * shared helpers. Each call runs inside Run, which gets the method's name and a lambda working on
 * a VXComException record. The single write tests editability before it edits, and both writes
 * send the helper's result through CheckClassViewEditTaken.
 */
#include "viewsunits/cocsclassview.h"

#include "viewsunits/wrappercustomproperties.h"

namespace com = vx::com;

HRESULT CoCSClassView::get_CustomProperty(const com::Bstr& key, com::Bstr* value)
{
    return Run(L"CoCSClassView::get_CustomProperty", [&](VXComException& record) { AnswerCustomProperty(record, Connected(record), key, value); });
}

HRESULT CoCSClassView::put_CustomProperty(const com::Bstr& key, const com::Bstr& value)
{
    return Run(L"CoCSClassView::put_CustomProperty", [&](VXComException& record) {
        CCSClassView& view = Connected(record);
        if (!view.IsEditable()) RaiseClassViewNotEditable(record, view);
        // The setter can still refuse after the test above has passed, so its result is checked as
        // well.
        CheckClassViewEditTaken(record, SetOneCustomProperty(view, key, value), view);
    });
}

HRESULT CoCSClassView::get_CustomProperties(com::SafeArrayPtr* properties)
{
    return Run(L"CoCSClassView::get_CustomProperties", [&](VXComException& record) { AnswerCustomPropertyMatrix(record, Connected(record), properties); });
}

// No editability test of its own: a set that changes and cannot be stored is
// refused by the setter before it writes anything.
HRESULT CoCSClassView::put_CustomProperties(com::SafeArray* properties)
{
    return Run(L"CoCSClassView::put_CustomProperties", [&](VXComException& record) {
        CCSClassView& view = Connected(record);
        CheckClassViewEditTaken(record, ReplaceCustomProperties(record, view, properties), view);
    });
}
