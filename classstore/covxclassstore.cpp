/*
 * Makes the automation object through which COM callers reach a class store and keeps it alive.
 * GetInterface creates the object on the first request, holds one reference in automation_ and
 * answers later requests from that same object by QueryInterface. The object counts its own
 * references and deletes itself at zero, while its link to the store is a plain pointer that
 * Connected tests before giving it out.
 */
#include "classstore/covxclassstore.h"

#include "classstore/cocsitemt.h"
#include "classstore/vxclassstore.h"

#include <new>

namespace com = vx::com;

HRESULT CoVXClassStore::CreateInstance(CVXClassStore* store, const com::Guid& iid, void** out)
{
    VXComException record;
    return RunMethod(record, [&] {
        // The count starts at 0 and the QueryInterface below takes the first reference, so when
        // that fails nobody holds the object and it is deleted directly, not through Release.
        CoVXClassStore* object = new (std::nothrow) CoVXClassStore();
        if (object == nullptr) ThrowVXComException(record, E_OUTOFMEMORY, kWrapperOutOfMemory);
        object->store_ = store;
        if (Failed(object->QueryInterface(iid, out))) {
            delete object;
            ThrowVXComException(record, E_NOINTERFACE, kWrapperNoInterface);
        }
    });
}

HRESULT CoVXClassStore::QueryInterface(const com::Guid& iid, void** out)
{
    if (out == nullptr) return E_POINTER;
    *out = nullptr;
    if (iid == IBXRClassStore::kIID || iid == com::kIID_IUnknown) {
        *out = static_cast<IBXRClassStore*>(this);
    } else if (iid == ivxClassStore::kIID) {
        *out = static_cast<ivxClassStore*>(this);
    } else if (iid == kIID_ivxCSBase) {
        *out = static_cast<ivxCSBase*>(this);
    } else if (iid == com::kIID_IDispatch) {
        *out = static_cast<com::IDispatchBase*>(this);
    } else if (!com::QueryStandardFace(this, iid, out)) {
        return E_NOINTERFACE;
    }
    AddRef();
    return S_OK;
}

std::uint32_t CoVXClassStore::Release()
{
    // The new count is kept in a local because refs_ cannot be read once the object is deleted.
    const std::int32_t left = --refs_;
    if (left == 0) delete this;
    return static_cast<std::uint32_t>(left);
}

CVXClassStore& CoVXClassStore::Connected(VXComException& record) const
{
    if (store_ == nullptr) ThrowVXComException(record, E_UNEXPECTED, kWrapperDisconnected);
    return *store_;
}

HRESULT CVXClassStore::CreateCoObject(const com::Guid& iid, void** out)
{
    return CoVXClassStore::CreateInstance(this, iid, out);
}

HRESULT CVXClassStore::GetInterface(IBXRClassStore** out)
{
    if (!automation_) {
        void* created = nullptr;
        const HRESULT hr = CreateCoObject(ivxClassStore::kIID, &created);
        if (Failed(hr)) return hr;
        // Adopt takes over the reference that came with created; the cast names ivxClassStore
        // because the void pointer holds the address of that base.
        automation_ = com::ComPtr<ivxCSBase>::Adopt(static_cast<ivxClassStore*>(created));
    }
    return automation_->QueryInterface(IBXRClassStore::kIID, reinterpret_cast<void**>(out));
}
