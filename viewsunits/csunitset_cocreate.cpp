/*
 * Wraps a unit set in a new automation object and hands it out as the general item interface.
 */
#include "viewsunits/cocsunitset.h"

namespace com = vx::com;

HRESULT CCSUnitSet::CreateCoObject(com::ComPtr<ivxCSItem>& out)
{
    void* created = nullptr;
    const HRESULT hr = CoCSUnitSet::CreateInstance(this, ivxCSUnitSet::kIID, &created);
    // The void pointer must be cast to the interface asked for by kIID before it converts to
    // ivxCSItem; on failure out keeps its value.
    if (Succeeded(hr)) out = com::ComPtr<ivxCSItem>::Adopt(static_cast<ivxCSUnitSet*>(created));
    return hr;
}
