/*
 * A reference-counted callback that answers class queries from a document's class store. Each
 * query runs inside RunMethod, checks that the document is still connected, and passes the store
 * and the output pointers to a free function. The module lock taken in the constructor is paired
 * with the unlock in the destructor.
 */
#include "shell/vxbxrmigrationcb.h"

#include "shell/librarydocument.h"
#include "globalinclude/vxbxrmodule.h"
#include "globalinclude/vxcomexception.h"
#include "import/migrationqueries.h"

VXBXRMigrationCB::VXBXRMigrationCB(LibraryDocument* document) : document_(document) { CVXBXRModule::Instance().Lock(); }

VXBXRMigrationCB::~VXBXRMigrationCB()
{
    // Disconnect nulls the pointer, so a callback that outlives its document skips this call
    // instead of reaching a destroyed object.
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
    // An unknown interface leaves *out null and takes no reference.
    if (iid != vx::com::kIID_IUnknown && iid != kIID_IVXMigrationCB) return E_NOINTERFACE;
    // This reference belongs to the caller, who must release it.
    AddRef();
    *out = static_cast<IVXMigrationCB*>(this);
    return S_OK;
}

void VXBXRMigrationCB::RequireConnected(VXComException& record) const
{
    if (document_ == nullptr)
        ThrowVXComException(record, E_UNEXPECTED, L"The library document of the migration callback has been closed");
}

HRESULT VXBXRMigrationCB::get_SuperClasses(const vx::com::Bstr& className, vx::com::SafeArrayPtr* names)
{
    VXComException record;
    record.methodName = L"VXBXRMigrationCB::get_SuperClasses";
    return RunMethod(record, [&] {
        // Must come before GetClassStore, which is called through document_; the throw ends the
        // lambda while the pointer is null.
        RequireConnected(record);
        AnswerSuperClasses(record, document_->GetClassStore(), className, names);
    });
}

HRESULT VXBXRMigrationCB::ValidateAttribute(const vx::com::Bstr& className, const vx::com::Bstr& attributeName,
                                            const vx::com::Bstr& multiplicity, vx::com::VARIANT_BOOL* valid,
                                            vx::com::Bstr* referencedClass)
{
    VXComException record;
    record.methodName = L"VXBXRMigrationCB::ValidateAttribute";
    return RunMethod(record, [&] {
        RequireConnected(record);
        AnswerValidateAttribute(record, document_->GetClassStore(), className, attributeName, multiplicity, valid,
                                referencedClass);
    });
}
