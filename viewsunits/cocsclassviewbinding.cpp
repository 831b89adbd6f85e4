/*
 * Creates the automation object for a class view binding and answers the binding's name.
 */
#include "viewsunits/cocsclassviewbinding.h"

namespace com = vx::com;

HRESULT CCSClassViewBinding::CreateCoObject(com::ComPtr<ivxCSItem>& out)
{
    void* created = nullptr;
    const HRESULT hr = CoCSClassViewBinding::CreateInstance(this, ivxCSClassViewBinding::kIID, &created);
    // The void pointer holds the interface asked for by kIID, so it is cast to that type before it
    // becomes an ivxCSItem. On failure out stays untouched.
    if (Succeeded(hr)) out = com::ComPtr<ivxCSItem>::Adopt(static_cast<ivxCSClassViewBinding*>(created));
    return hr;
}

HRESULT CoCSClassViewBinding::get_Name(com::Bstr* name)
{
    return Run(L"CoCSClassViewBinding::get_Name", [&](VXComException& record) {
        CheckOutPointer(record, name);
        *name = com::Bstr(Connected(record).GetName());
    });
}
