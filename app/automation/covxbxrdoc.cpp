/*
 * Manages the identity and lifetime of a document's automation object. ForDocument finds the
 * object through the document's link or makes one that links itself, while CreateObject makes one
 * with no document. Both hand out one reference on success, and the last Release deletes the
 * object, which clears the link and lowers the module's lock. Members get at the document through
 * Open, which raises the closed error when there is none.
 */
#include "app/automation/covxbxrdoc.h"

#include "shell/librarydocument.h"
#include "globalinclude/vxbxrmodule.h"
#include "globalinclude/vxcomexception.h"
#include "platform/dispatch.h"

#include <new>

using vx::com::Guid;

CoVXBXRDoc::CoVXBXRDoc(LibraryDocument* document) : document_(document)
{
    CVXBXRModule::Instance().Lock();
    if (document_ != nullptr) document_->SetAutomationLink(this);
}

CoVXBXRDoc::~CoVXBXRDoc()
{
    // document_ is null once the document has disconnected, so a document that has ended is not
    // touched here.
    if (document_ != nullptr && document_->GetAutomationLink() == this) document_->SetAutomationLink(nullptr);
    CVXBXRModule::Instance().Unlock();
}

HRESULT CoVXBXRDoc::ForDocument(LibraryDocument& document, IBXRDocument** out)
{
    if (out == nullptr) return E_POINTER;
    *out = nullptr;
    // Only this class links itself with a document.
    auto* linked = static_cast<CoVXBXRDoc*>(document.GetAutomationLink());
    // The constructor sets the document's link, so a second call finds this object: two callers
    // share it, and the count goes from 0 to 1 and then to 2.
    if (linked == nullptr) linked = new (std::nothrow) CoVXBXRDoc(&document);
    if (linked == nullptr) return E_OUTOFMEMORY;
    linked->AddRef();
    *out = linked;
    return S_OK;
}

HRESULT CoVXBXRDoc::CreateObject(vx::com::IUnknownBase* outer, const Guid& iid, void** out)
{
    if (out == nullptr) return E_POINTER;
    *out = nullptr;
    if (outer != nullptr) return CLASS_E_NOAGGREGATION;
    CoVXBXRDoc* made = new (std::nothrow) CoVXBXRDoc(nullptr);
    if (made == nullptr) return E_OUTOFMEMORY;
    // Held while it is asked for the interface, so a refusal frees it.
    const vx::com::ComPtr<IBXRDocument> held(made);
    // As the count starts at 0, held's reference keeps the object alive during the query; on
    // success the caller's reference is the one that remains.
    return made->QueryInterface(iid, out);
}

HRESULT CoVXBXRDoc::QueryInterface(const Guid& iid, void** out)
{
    if (out == nullptr) return E_POINTER;
    *out = nullptr;
    // The out pointer carries no type, so the cast below must pick the very base that the client
    // will treat it as.
    if (iid == IBXRDocument::kIID || iid == vx::com::kIID_IUnknown || iid == vx::com::kIID_IDispatch) {
        *out = static_cast<IBXRDocument*>(this);
    } else if (!vx::com::QueryStandardFace(this, iid, out)) {
        return E_NOINTERFACE;
    }
    AddRef();
    return S_OK;
}

std::uint32_t CoVXBXRDoc::AddRef() { return static_cast<std::uint32_t>(++references_); }

std::uint32_t CoVXBXRDoc::Release()
{
    // Copied to a local, since the member no longer exists after the delete.
    const std::int32_t left = --references_;
    if (left == 0) delete this;
    return static_cast<std::uint32_t>(left);
}

HRESULT CoVXBXRDoc::InterfaceSupportsErrorInfo(const Guid& iid)
{
    return iid == IBXRDocument::kIID ? S_OK : S_FALSE;
}

LibraryDocument& CoVXBXRDoc::Open(VXComException& record) const
{
    // Covers an object made without a document as well as one whose document has ended.
    if (document_ == nullptr) ThrowVXComException(record, E_FAIL, kDocumentClosed);
    return *document_;
}
