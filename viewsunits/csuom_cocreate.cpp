/*
 * Wraps a unit of measure in a new automation object and hands it out as the general item
 * interface.
 */
#include "viewsunits/cocsuom.h"

namespace com = vx::com;

HRESULT CCSUOM::CreateCoObject(com::ComPtr<ivxCSItem>& out)
{
    void* created = nullptr;
    const HRESULT hr = CoCSUOM::CreateInstance(this, ivxCSUOM::kIID, &created);
    // Adopt takes over the reference that CreateInstance returned, so none is added here.
    if (Succeeded(hr)) out = com::ComPtr<ivxCSItem>::Adopt(static_cast<ivxCSUOM*>(created));
    return hr;
}
