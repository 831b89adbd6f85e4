/*
 * Wraps the view in a new COM object; Adopt takes over the created reference without adding
 * another.
 */
#include "viewsunits/cocscompositeview.h"

namespace com = vx::com;

HRESULT CCSCompositeView::CreateCoObject(com::ComPtr<ivxCSItem>& out)
{
    void* created = nullptr;
    const HRESULT hr = CoCSCompositeView::CreateInstance(this, ivxCSCompositeView::kIID, &created);
    if (Succeeded(hr)) out = com::ComPtr<ivxCSItem>::Adopt(static_cast<ivxCSCompositeView*>(created));
    return hr;
}
