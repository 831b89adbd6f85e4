/*
 * Makes a quantity type's automation wrapper and hands over its single reference, leaving out
 * untouched when creation fails.
 */
#include "viewsunits/cocsquantitytype.h"

namespace com = vx::com;

HRESULT CCSQuantityType::CreateCoObject(com::ComPtr<ivxCSItem>& out)
{
    void* created = nullptr;
    const HRESULT hr = CoCSQuantityType::CreateInstance(this, ivxCSQuantityType::kIID, &created);
    if (Succeeded(hr)) out = com::ComPtr<ivxCSItem>::Adopt(static_cast<ivxCSQuantityType*>(created));
    return hr;
}
