/*
 * Wraps the attribute in a new automation object; the untyped pointer is cast back to the
 * interface requested before it becomes an ivxCSItem.
 */
#include "viewsunits/cocscompositeviewattribute.h"

namespace com = vx::com;

HRESULT CCSCompositeViewAttribute::CreateCoObject(com::ComPtr<ivxCSItem>& out)
{
    void* created = nullptr;
    const HRESULT hr = CoCSCompositeViewAttribute::CreateInstance(this, ivxCSCompositeViewAttribute::kIID, &created);
    if (Succeeded(hr)) out = com::ComPtr<ivxCSItem>::Adopt(static_cast<ivxCSCompositeViewAttribute*>(created));
    return hr;
}
