#include "import/importsourcestore.h"

#include "classstore/vxclassstore.h"
#include "globalinclude/classstorehost.h"
#include "globalinclude/logthresholdguard.h"
#include "globalinclude/reporterror.h"
#include "globalinclude/vxbxrmodule.h"
#include "globalinclude/vxcomexception.h"
#include "import/importall.h"
#include "objectmodel/omlegacyupgrade.h"
#include "objectmodel/omvxclasslibrary.h"
#include "platform/errnohresult.h"
#include "platform/filepath.h"
#include "platform/format.h"

#include <algorithm>
#include <string>

namespace {

// At "High" (Trace) the temporary store's progress and warnings still show;
// at any other level none of its lines do.
LogSeverity SourceStoreThreshold(LogSeverity userThreshold)
{
    return userThreshold == LogSeverity::Trace ? LogSeverity::Detail : LogSeverity::Warning;
}

// The library file with its includes into the store's root; a file that
// cannot be opened says why in one line, as the working store's own load does.
// An include that did not load whole was shown as it failed; the store then
// holds only part of the library, so it fails the read all the same.
HRESULT ReadSourceLibrary(CVXClassStore& source, std::wstring_view path, WindowHandle owner)
{
    VXComException record;
    const vx::ErrnoFailure unreadable = vx::ProbeFileForReading(path);
    if (Failed(unreadable.hr)) {
        record.hr = unreadable.hr;
        record.CreateErrorInfo(vx::Format(L"Could not open the library file %ls: %ls", path, unreadable.text), {});
    } else {
        record.SetResult(source.GetRootLibrary()->Load(path, &source));
    }
    if (Failed(record.hr)) {
        ReportError(record, owner);
        return record.GetResult();
    }
    return source.GetIncludeFailures().IsLoaded() ? S_OK : E_FAIL;
}

void UpgradeLegacySource(CVXClassStore& source)
{
    const auto& libraries = source.GetLibraries();
    const bool legacy = std::any_of(libraries.begin(), libraries.end(),
                                    [](const auto& library) { return library->Format < 1; });
    if (!legacy) return;
    CVXBXRModule::Instance().LogMessage(LogSeverity::Progress, L"Converting 12.1 structures from new format");
    UpgradeLegacyLibraries(libraries, source.GetLegacyUpgradeTargets());
    source.SetUpgraded();
}

} // namespace

HRESULT LoadImportSourceStore(const CVXClassStore& working, const ImportSourceFiles& files, WindowHandle owner,
                              std::unique_ptr<CVXClassStore>& out)
{
    CVXBXRModule& module = CVXBXRModule::Instance();
    const CLogThresholdGuard quiet(SourceStoreThreshold(module.GetLogThreshold()));
    auto source = std::make_unique<CVXClassStore>();
    source->SetModulePath(working.GetModulePath());
    source->SetErrorOwner(owner);
    CVXClassStore::BuildSearchPath(source->GetModulePath(), source->GetSearchPath());
    if (!files.uomDefinitions.empty()) {
        // The loader shows and logs its own failure; the units are optional.
        (void)source->LoadUOMDefinitions(std::wstring(files.uomDefinitions).c_str());
    }
    if (files.library.empty()) {
        source->GetRootLibrary()->Format = 1;
    } else {
        module.LogMessage(LogSeverity::Progress, files.loadingLine, files.library);
        const HRESULT loaded = ReadSourceLibrary(*source, files.library, owner);
        if (Failed(loaded)) return loaded;
    }
    UpgradeLegacySource(*source);
    source->Combine();
    out = std::move(source);
    return S_OK;
}

void ImportIntoWorkingStore(const ImportContext& context, const CVXClassStore& source, CVXClassStore& working)
{
    ImportAll(context, source, working);
    if (IClassStoreHost* host = working.GetClassStoreHost()) host->OnWorkspaceRefresh();
}
