#include "classstore/csclass.h"

#include "classstore/cocsclass.h"

namespace com = vx::com;

HRESULT CCSClass::CreateCoObject(com::ComPtr<ivxCSItem>& out)
{
    void* created = nullptr;
    const HRESULT hr = CoCSClass::CreateInstance(this, ivxCSClass::kIID, &created);
    if (Succeeded(hr)) out = com::ComPtr<ivxCSItem>::Adopt(static_cast<ivxCSClass*>(created));
    return hr;
}
