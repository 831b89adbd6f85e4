/*
 * Loads a root library or the system model into the store and combines the result. LoadRootLibrary
 * builds the search path, reads the root, offers the upgrade and then combines; LoadInclude
 * resolves one include against that search path and loads it into a library of its own. Failures
 * are reported at once and also gathered in loadOutcome_, which LoadRootLibrary hands to its
 * caller. The search path has to be built before an include is resolved.
 */
#include "classstore/searchpath.h"
#include "classstore/vxclassstore.h"
#include "globalinclude/reporterror.h"
#include "globalinclude/userpromptregistry.h"
#include "globalinclude/vxbxrmodule.h"
#include "globalinclude/vxcomexception.h"
#include "objectmodel/omlegacyupgrade.h"
#include "objectmodel/omvxclasslibrary.h"
#include "platform/errnohresult.h"
#include "platform/filepath.h"
#include "platform/format.h"

#include <string>
#include <utility>

namespace {

constexpr wchar_t kSystemModelFile[] = L"SystemModel.vxcs";

} // namespace

std::wstring CVXClassStore::GetModulePath() const { return modulePath_.empty() ? RunningProgramPath() : modulePath_; }

void CVXClassStore::LogSearchPath()
{
    for (std::size_t i = 0; i < searchPath_.size(); ++i) {
        CVXBXRModule::Instance().LogMessage(LogSeverity::Detail, L"Library Search Path(%ld) = %ls\n", static_cast<std::int32_t>(i),
                                            searchPath_[i]);
    }
}

LoadOutcome CVXClassStore::LoadRootLibrary(std::wstring_view path)
{
    CVXBXRModule& module = CVXBXRModule::Instance();
    // Starts afresh, as LoadInclude also adds failures when LoadSystemModel or AddInclude calls
    // it, and neither of them clears the outcome.
    loadOutcome_ = LoadOutcome();
    BuildSearchPath(GetModulePath(), searchPath_);
    module.OutputColoredText(L"", true, kRgbBlack);
    LogSearchPath();
    // Without a file nothing was read, so there is nothing to upgrade.
    if (!path.empty()) {
        module.LogMessage(LogSeverity::Progress, L"Loading Root Library %ls\n", path);
        // A root that failed ends the load before the upgrade offer and Combine. The exchange
        // hands out the failures and leaves the member empty for the next load.
        if (!ReadRootLibrary(path)) return std::exchange(loadOutcome_, LoadOutcome());
        OfferUpgrade();
    }
    Combine();
    return std::exchange(loadOutcome_, LoadOutcome());
}

bool CVXClassStore::ReadRootLibrary(std::wstring_view path)
{
    VXComException record;
    // Returns false in every case, so that a failing step can report, record and leave in one
    // return statement.
    const auto fail = [&](LoadOutcome::Status status) {
        ReportError(record, errorOwner_);
        loadOutcome_.AddRootFailure(status, std::wstring(path), record.GetResult());
        return false;
    };
    // A file that cannot be opened was never read: one line says why, and the
    // root is not marked as partly loaded.
    const vx::ErrnoFailure unreadable = vx::ProbeFileForReading(path);
    if (Failed(unreadable.hr)) {
        record.hr = unreadable.hr;
        record.CreateErrorInfo(vx::Format(L"Could not open the library file %ls: %ls", path, unreadable.text), {});
        return fail(LoadOutcome::Status::RootNotRead);
    }
    record.SetResult(GetRootLibrary()->Load(path, this));
    return Succeeded(record.hr) || fail(LoadOutcome::Status::RootMalformed);
}

// Runs before Combine, so that the items are built from the libraries as the upgrade leaves them.
// The store is marked as upgraded only when the offer returns true.
void CVXClassStore::OfferUpgrade()
{
    if (OfferLegacyUpgrade(libraries_, UserPromptRegistry::Current(), legacyUpgradeTargets_)) SetUpgraded();
}

void CVXClassStore::LoadInclude(COMVXClassLibrary& includingLibrary, std::wstring_view includeText)
{
    CVXBXRModule& module = CVXBXRModule::Instance();
    module.LogMessage(LogSeverity::Detail, L"Loading Include Library %ls\n", includeText);
    const std::wstring_view fileName = IncludeFileName(includeText);
    // Two libraries may include the same file; the second mention finds the library in the store
    // and does not load it again.
    if (!fileName.empty() && FindIncludedLibrary(fileName) != nullptr) {
        module.LogMessage(LogSeverity::Detail, L"   library already included.\n");
        return;
    }
    // Nested loads add libraries; the including library's path is read first.
    const std::wstring includingPath(includingLibrary.GetPath().view());
    VXComException record;
    // Describes the stage reached so far. Until the path is resolved, a failure means a missing
    // include under the text as written; just before the load it becomes a partly loaded library
    // under the path found.
    LoadOutcome::Failure failure{LoadOutcome::Status::IncludeMissing, std::wstring(includeText)};
    const HRESULT result = RunMethod(record, [&] {
        std::wstring found;
        record.SetResult(ResolveIncludePath(includingPath, includeText, fileName, searchPath_, found));
        if (Failed(record.hr)) Rethrow(record);
        failure = {LoadOutcome::Status::LibraryPartlyLoaded, found};
        // The library joins the store before it is read, and a failed load does not take it out
        // here.
        record.SetResult(AddLibrary().Load(found, this));
        if (Failed(record.hr)) Rethrow(record);
    });
    if (Failed(result)) {
        ReportError(record, errorOwner_);
        loadOutcome_.Add(failure.status, std::move(failure.file));
    }
}

// No root file is read here, so the root gets its format and its include entry by hand, and the
// include is then loaded under the same name. A failure does not stop Combine; it stays in
// loadOutcome_.
void CVXClassStore::LoadSystemModel()
{
    BuildSearchPath(GetModulePath(), searchPath_);
    LogSearchPath();
    COMVXClassLibrary& root = *GetRootLibrary();
    root.Format = 1;
    COMInclude& include = root.AddInclude();
    include.Library = &root;
    include.FileName.Assign(kSystemModelFile);
    LoadInclude(root, kSystemModelFile);
    Combine();
}
