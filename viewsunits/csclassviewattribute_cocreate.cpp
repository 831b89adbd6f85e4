/*
 * Creates the automation wrapper and hands over its reference only on success; after a failure the
 * caller's pointer is unchanged.
 */
#include "viewsunits/cocsclassviewattribute.h"

namespace com = vx::com;

HRESULT CCSClassViewAttribute::CreateCoObject(com::ComPtr<ivxCSItem>& out)
{
    void* created = nullptr;
    const HRESULT hr = CoCSClassViewAttribute::CreateInstance(this, ivxCSClassViewAttribute::kIID, &created);
    if (Succeeded(hr)) out = com::ComPtr<ivxCSItem>::Adopt(static_cast<ivxCSClassViewAttribute*>(created));
    return hr;
}
