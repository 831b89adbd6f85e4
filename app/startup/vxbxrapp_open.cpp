#include "app/startup/vxbxrapp.h"

#include "shell/storecompilecheck.h"
#include "platform/nocase.h"

#include <string>

LibraryDocument* CVXBXRApp::OpenDocumentFile(std::wstring_view path)
{
    if (!SaveModified()) return document_.get();
    CloseDocument();

    // The document is in place while it loads, so that whoever hears of it
    // through documentChanged finds it here too.
    document_ = std::make_unique<LibraryDocument>();
    connect(document_.get(), &LibraryDocument::documentChanged, this, &CVXBXRApp::documentChanged,
            Qt::DirectConnection);
    document_->SetOwnerWindow(owner_);
    // The preference is read when the check runs: a change made in the
    // preferences dialog counts from the next compile on.
    document_->SetCheckBeforeCompile(
        [this](CVXClassStore& store) { return CheckStoreBeforeCompile(store, preferences_.showWarnings); });
    if (!document_->Open(path)) {
        document_.reset();
        return nullptr;
    }
    recent_.Add(path);
    // An upgraded legacy root was saved under a new name, which the document
    // carries: it heads the recent files.
    if (!vx::EqualNoCase(document_->GetPathName(), path)) recent_.Add(document_->GetPathName());
    return document_.get();
}

LibraryDocument* CVXBXRApp::OpenRecentFile(std::wstring_view path)
{
    LibraryDocument* document = OpenDocumentFile(path);
    if (document == nullptr) recent_.Remove(path);
    return document;
}
