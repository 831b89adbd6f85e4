/*
 * Manages the identity and lifetime of the application's automation object. A client's creation
 * request reuses the object linked with the running application or makes one, and QueryInterface
 * adds the caller's reference either way. The constructor raises the module's lock and sets the
 * application's link, and the last Release undoes both through the destructor. Members that need
 * the application reach it through Linked, which raises an error once the link has been cut.
 */
#include "app/automation/covxbxrapp.h"

#include "app/automation/automationapplication.h"
#include "globalinclude/vxbxrmodule.h"
#include "globalinclude/vxcomexception.h"
#include "platform/dispatch.h"

#include <new>

using vx::com::Guid;

CoVXBXRApp::CoVXBXRApp(IAutomationApplication* application) : application_(application)
{
    CVXBXRModule::Instance().Lock();
    application_->SetAutomationObject(this);
}

CoVXBXRApp::~CoVXBXRApp()
{
    // application_ is null after Unlink, and a link that names another object is not this one's to
    // clear.
    if (application_ != nullptr && application_->GetAutomationObject() == this) {
        application_->SetAutomationObject(nullptr);
    }
    CVXBXRModule::Instance().Unlock();
}

HRESULT CoVXBXRApp::CreateInstance(IAutomationApplication* application, const Guid& iid, void** out)
{
    if (out == nullptr) return E_POINTER;
    *out = nullptr;
    if (application == nullptr) return E_POINTER;
    CoVXBXRApp* made = new (std::nothrow) CoVXBXRApp(application);
    if (made == nullptr) return E_OUTOFMEMORY;
    // Held while it is asked for the interface, so a refusal frees it.
    const vx::com::ComPtr<IBXRApplication> held(made);
    // The count starts at 0: held makes it 1, a successful query 2, and the end of held leaves 1
    // for the caller. After a refusal it falls from 1 to 0 and the object is deleted.
    return made->QueryInterface(iid, out);
}

HRESULT CoVXBXRApp::CreateObject(vx::com::IUnknownBase* outer, const Guid& iid, void** out)
{
    if (out == nullptr) return E_POINTER;
    *out = nullptr;
    if (outer != nullptr) return CLASS_E_NOAGGREGATION;
    IAutomationApplication* application = RunningAutomationApplication();
    if (application == nullptr) return E_UNEXPECTED;
    if (CoVXBXRApp* linked = application->GetAutomationObject()) return linked->QueryInterface(iid, out);
    return CreateInstance(application, iid, out);
}

HRESULT CoVXBXRApp::QueryInterface(const Guid& iid, void** out)
{
    if (out == nullptr) return E_POINTER;
    *out = nullptr;
    // All three ids give the same pointer, as COM identity requires for IUnknown.
    if (iid == IBXRApplication::kIID || iid == vx::com::kIID_IUnknown || iid == vx::com::kIID_IDispatch) {
        *out = static_cast<IBXRApplication*>(this);
    } else if (!vx::com::QueryStandardFace(this, iid, out)) {
        return E_NOINTERFACE;
    }
    AddRef();
    return S_OK;
}

std::uint32_t CoVXBXRApp::AddRef()
{
    return static_cast<std::uint32_t>(++references_);
}

std::uint32_t CoVXBXRApp::Release()
{
    // The new count is kept in a local because references_ is gone after the delete; no member may
    // be touched from there on.
    const std::int32_t left = --references_;
    if (left == 0) delete this;
    return static_cast<std::uint32_t>(left);
}

HRESULT CoVXBXRApp::InterfaceSupportsErrorInfo(const Guid& iid)
{
    return iid == IBXRApplication::kIID ? S_OK : S_FALSE;
}

IAutomationApplication& CoVXBXRApp::Linked(VXComException& record) const
{
    // The dereference below relies on this call throwing and not returning.
    if (application_ == nullptr) ThrowVXComException(record, E_UNEXPECTED, kApplicationEnded);
    return *application_;
}
