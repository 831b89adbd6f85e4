/*
 * Implements a reference-counted automation record of four texts. CreateObject builds a record
 * through CreateInstance and asks it for the wanted interface; after that AddRef and Release
 * decide how long it lives, and the last Release deletes it. The constructor and destructor raise
 * and lower the module's lock, so the two stay paired however the record ends. The eight property
 * members all go through PutText and GetText.
 */
#include "classstore/covxbxrattributeusage.h"

#include "globalinclude/vxbxrmodule.h"
#include "globalinclude/vxcomexception.h"
#include "platform/dispatch.h"
#include "platform/vartype.h"

#include <new>

using vx::com::Bstr;
using vx::com::Guid;

CoVXBXRAttributeUsage::CoVXBXRAttributeUsage() { CVXBXRModule::Instance().Lock(); }

CoVXBXRAttributeUsage::~CoVXBXRAttributeUsage() { CVXBXRModule::Instance().Unlock(); }

HRESULT CoVXBXRAttributeUsage::CreateInstance(CoVXBXRAttributeUsage** out)
{
    if (out == nullptr) return E_POINTER;
    *out = new (std::nothrow) CoVXBXRAttributeUsage();
    return *out == nullptr ? E_OUTOFMEMORY : S_OK;
}

HRESULT CoVXBXRAttributeUsage::CreateObject(vx::com::IUnknownBase* outer, const Guid& iid, void** out)
{
    if (out == nullptr) return E_POINTER;
    *out = nullptr;
    if (outer != nullptr) return CLASS_E_NOAGGREGATION;
    CoVXBXRAttributeUsage* made = nullptr;
    const HRESULT hr = CreateInstance(&made);
    if (Failed(hr)) return hr;
    // Held while it is asked for the interface, so a refusal frees it.
    const vx::com::ComPtr<IBXRAttributeUsage> held(made);
    // The count goes to 1 with held and to 2 when the interface is granted; held then drops it to
    // 1, the caller's. On refusal it falls from 1 to 0 and the record is deleted.
    return made->QueryInterface(iid, out);
}

HRESULT CoVXBXRAttributeUsage::QueryInterface(const Guid& iid, void** out)
{
    if (out == nullptr) return E_POINTER;
    *out = nullptr;
    // The same pointer answers for all three ids, which keeps the single IUnknown identity that
    // COM requires.
    if (iid == IBXRAttributeUsage::kIID || iid == vx::com::kIID_IUnknown || iid == vx::com::kIID_IDispatch) {
        *out = static_cast<IBXRAttributeUsage*>(this);
    } else if (!vx::com::QueryStandardFace(this, iid, out)) {
        return E_NOINTERFACE;
    }
    AddRef();
    return S_OK;
}

std::uint32_t CoVXBXRAttributeUsage::AddRef()
{
    return static_cast<std::uint32_t>(++references_);
}

std::uint32_t CoVXBXRAttributeUsage::Release()
{
    // The count is kept in a local because the member is gone once the record deletes itself.
    const std::int32_t left = --references_;
    if (left == 0) delete this;
    return static_cast<std::uint32_t>(left);
}

HRESULT CoVXBXRAttributeUsage::InterfaceSupportsErrorInfo(const Guid& iid)
{
    return iid == IBXRAttributeUsage::kIID ? S_OK : S_FALSE;
}

HRESULT CoVXBXRAttributeUsage::PutText(OwnedString& text, const Bstr& value)
{
    VXComException record;
    return RunMethod(record, [&] { text.Assign(value.Get()); });
}

HRESULT CoVXBXRAttributeUsage::GetText(const OwnedString& text, Bstr* out)
{
    VXComException record;
    return RunMethod(record, [&] {
        CheckOutPointer(record, out);
        *out = Bstr();
        // Only a null text leaves the null BSTR set above; an empty one takes the copy path.
        if (!text.IsNull()) *out = Bstr(text.view());
    });
}

HRESULT CoVXBXRAttributeUsage::put_Construct(const Bstr& construct) { return PutText(construct_, construct); }
HRESULT CoVXBXRAttributeUsage::get_Construct(Bstr* construct) { return GetText(construct_, construct); }
HRESULT CoVXBXRAttributeUsage::put_Name(const Bstr& attName) { return PutText(name_, attName); }
HRESULT CoVXBXRAttributeUsage::get_Name(Bstr* attName) { return GetText(name_, attName); }
HRESULT CoVXBXRAttributeUsage::put_In(const Bstr& in) { return PutText(in_, in); }
HRESULT CoVXBXRAttributeUsage::get_In(Bstr* in) { return GetText(in_, in); }
HRESULT CoVXBXRAttributeUsage::put_Description(const Bstr& description) { return PutText(description_, description); }
HRESULT CoVXBXRAttributeUsage::get_Description(Bstr* description) { return GetText(description_, description); }
