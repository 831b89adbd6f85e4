/*
 * Hands out a new automation wrapper; a failed creation leaves out untouched and returns its
 * error.
 */
#include "viewsunits/cocsenumeration.h"

HRESULT CCSEnumeration::CreateCoObject(vx::com::ComPtr<ivxCSItem>& out)
{
    void* created = nullptr;
    const HRESULT hr = CoCSEnumeration::CreateInstance(this, ivxCSEnumeration::kIID, &created);
    if (Succeeded(hr)) out = vx::com::ComPtr<ivxCSItem>::Adopt(static_cast<ivxCSEnumeration*>(created));
    return hr;
}
