#include "shell/librarydocument.h"

#include "shell/storecompilecheck.h"
#include "shell/documentautomationlink.h"
#include "globalinclude/reporterror.h"
#include "globalinclude/vxcomexception.h"
#include "platform/nocase.h"

namespace {

// A document without an application's preferences checks without warnings.
bool CheckWithoutWarnings(CVXClassStore& store) { return CheckStoreBeforeCompile(store, false); }

} // namespace

LibraryDocument::LibraryDocument(QObject* parent) : QObject(parent), checkBeforeCompile_(CheckWithoutWarnings)
{
    store_.SetClassStoreHost(this);
}

// The order matters: the service and a client's automation object may outlive
// the document, so both are cut off from it before the store they reach goes.
LibraryDocument::~LibraryDocument()
{
    // The store goes with the document after this body, when the host is off
    // it already, so the document announces the close itself while every
    // receiver can still reach it.
    OnStoreClosing();
    comparison_.reset();
    for (VXBXRMigrationCB* callback : callbacks_) callback->Disconnect();
    callbacks_.clear();
    migrationService_ = nullptr;
    if (automation_ != nullptr) automation_->DisconnectDocument();
    automation_ = nullptr;
    store_.SetClassStoreHost(nullptr);
}

void LibraryDocument::SetOwnerWindow(WindowHandle owner)
{
    owner_ = owner;
    store_.SetErrorOwner(owner);
}

void LibraryDocument::SetLibraryFileWriter(ILibraryFileWriter* writer)
{
    writer_ = writer != nullptr ? writer : &fileWriter_;
}

void LibraryDocument::New()
{
    store_.LoadSystemModel();
    emit documentChanged(this);
}

bool LibraryDocument::Open(std::wstring_view path)
{
    if (path.empty()) return false;
    loadOutcome_ = store_.LoadRootLibrary(path);
    if (Failed(loadOutcome_.GetRootResult())) return false;
    // An upgraded legacy root was saved under a new name: the document carries
    // the root's actual path, which is also what receivers of the notice see.
    const std::wstring_view rootPath = store_.GetRootLibrary()->GetPath().view();
    path_ = rootPath.empty() || vx::EqualNoCase(rootPath, path) ? path : rootPath;
    emit documentChanged(this);
    return true;
}

void LibraryDocument::ShowThreadError(HRESULT result)
{
    VXComException record;
    record.SetResult(result);
    ReportError(record, owner_);
}
