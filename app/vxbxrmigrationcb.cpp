/*
 * Implements the migration callback as a reference-counted COM object tied to one library
 * document. While it lives it holds a lock on the module. A null document pointer stands for a
 * closed document, and the query methods test for it through CheckConnected before they answer.
 */
#include "app/vxbxrmigrationcb.h"

#include "app/librarydocument.h"
#include "globalinclude/vxbxrmodule.h"
#include "globalinclude/vxcomexception.h"

// This Lock pairs with the Unlock in the destructor, one of each per object.
VXBXRMigrationCB::VXBXRMigrationCB(LibraryDocument* document) : document_(document) { CVXBXRModule::Instance().Lock(); }

VXBXRMigrationCB::~VXBXRMigrationCB()
{
    // The document is told while this object still exists; a disconnected callback has nobody to
    // tell.
    if (document_ != nullptr) document_->ForgetMigrationCallback(this);
    CVXBXRModule::Instance().Unlock();
}

vx::com::ComPtr<VXBXRMigrationCB> VXBXRMigrationCB::CreateForDocument(LibraryDocument* document)
{
    return vx::com::ComPtr<VXBXRMigrationCB>(new VXBXRMigrationCB(document));
}

HRESULT VXBXRMigrationCB::QueryInterface(const vx::com::Guid& iid, void** out)
{
    if (out == nullptr) return E_POINTER;
    *out = nullptr;
    // The out pointer is already null here, as COM expects of a failed query.
    if (iid != vx::com::kIID_IUnknown && iid != kIID_IVXMigrationCB) return E_NOINTERFACE;
    // This reference belongs to the caller, who has to release it.
    AddRef();
    *out = static_cast<IVXMigrationCB*>(this);
    return S_OK;
}

HRESULT VXBXRMigrationCB::CheckConnected(const wchar_t* methodName) const
{
    // Only the closed case builds an error record; it names the calling method, and its result is
    // what the caller passes on.
    if (document_ != nullptr) return S_OK;
    VXComException record;
    record.methodName = methodName;
    record.SetErrorFormat(E_UNEXPECTED, L"The library document of the migration callback has been closed");
    return record.GetResult();
}

// The class store queries come with the migration service itself; until then a
// connected callback has no answer to give.
HRESULT VXBXRMigrationCB::get_SuperClasses(const vx::com::Bstr& /*className*/, vx::com::SafeArrayPtr* /*names*/)
{
    // The error of a closed document takes precedence over E_NOTIMPL.
    const HRESULT connected = CheckConnected(L"VXBXRMigrationCB::get_SuperClasses");
    return Failed(connected) ? connected : E_NOTIMPL;
}

HRESULT VXBXRMigrationCB::ValidateAttribute(const vx::com::Bstr& /*className*/, const vx::com::Bstr& /*attributeName*/,
                                            const vx::com::Bstr& /*multiplicity*/, vx::com::VARIANT_BOOL* /*valid*/,
                                            vx::com::Bstr* /*referencedClass*/)
{
    const HRESULT connected = CheckConnected(L"VXBXRMigrationCB::ValidateAttribute");
    return Failed(connected) ? connected : E_NOTIMPL;
}
