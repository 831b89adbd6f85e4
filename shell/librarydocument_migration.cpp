/*
 * Lets the user pick a load file and hands it to the migration service, which is created on the
 * first import and reused by later ones. Each import registers a new callback with the service,
 * and the document lists it as a plain pointer so that its destructor can disconnect those still
 * alive. A cancelled or empty choice gives S_FALSE, which passes a success test, while a failed
 * load is reported here and its code returned.
 */
#include "shell/librarydocument.h"

#include "globalinclude/reporterror.h"
#include "globalinclude/userpromptregistry.h"
#include "globalinclude/vxbxrmodule.h"
#include "globalinclude/vxcomexception.h"
#include "globalinclude/waitcursor.h"

#include <optional>
#include <vector>
#include <string>

namespace {

constexpr wchar_t kMethodName[] = L"CVXBXRDoc::ImportMigrationMappingFile";

} // namespace

HRESULT LibraryDocument::ImportMigrationMappingFile(COMVXClassLibrary* /*library*/)
{
    FileChoice choice;
    choice.filter = L"VX Migration Files Load File (*.txt)";
    choice.defaultSuffix = L"txt";
    choice.fileName = L"LoadMappingFiles.txt";
    choice.mayNotExist = true;
    const std::optional<std::wstring> path = UserPromptRegistry::Current().ChooseFileToOpen(choice);
    if (!path) return S_FALSE;

    CWaitCursor wait;
    if (path->empty()) return S_FALSE;
    CVXBXRModule::Instance().LogMessage(LogSeverity::Progress, L"    \nLoading Migration Mapping Files %ls\n", *path);
    VXComException record;
    record.methodName = kMethodName;
    const HRESULT loaded = RunMethod(record, [&] {
        record.SetResult(LoadMappingFiles(*path));
        if (Failed(record.hr)) Rethrow(record);
    });
    if (Failed(loaded)) {
        ReportError(record, owner_);
        return loaded;
    }
    CVXBXRModule::Instance().LogMessage(LogSeverity::Progress, L"Finished Loading Migration Mapping Files\n");
    return S_OK;
}

// The service, made once, keeps the callback as long as it likes; the document
// knows each callback it made while that lives, so that it can cut them all off
// when it goes.
HRESULT LibraryDocument::LoadMappingFiles(std::wstring_view path)
{
    // The member is set only after the factory succeeded, so a failed creation leaves it null and
    // the next import tries again.
    if (!migrationService_) {
        vx::com::ComPtr<IVXMigrationService> service;
        const HRESULT created = migrationFactory_(service);
        if (Failed(created)) return created;
        migrationService_ = std::move(service);
    }
    const vx::com::ComPtr<VXBXRMigrationCB> callback = VXBXRMigrationCB::CreateForDocument(this);
    // The list holds no reference; the callback lives on through the local pointer and whatever
    // the service keeps.
    callbacks_.push_back(callback.Get());
    const HRESULT handed = migrationService_->SetCallback(callback.Get());
    if (Failed(handed)) return handed;
    return migrationService_->LoadMappingFiles(vx::com::Bstr(path));
}

// A pointer that is not listed changes nothing, so a repeated call has no effect.
void LibraryDocument::ForgetMigrationCallback(VXBXRMigrationCB* callback) { std::erase(callbacks_, callback); }
