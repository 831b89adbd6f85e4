/*
 * Creates the COM object for a class view and hands it out as its base interface, only on success.
 */
#include "viewsunits/cocsclassview.h"

namespace com = vx::com;

HRESULT CCSClassView::CreateCoObject(com::ComPtr<ivxCSItem>& out)
{
    void* created = nullptr;
    const HRESULT hr = CoCSClassView::CreateInstance(this, ivxCSClassView::kIID, &created);
    if (Succeeded(hr)) out = com::ComPtr<ivxCSItem>::Adopt(static_cast<ivxCSClassView*>(created));
    return hr;
}
