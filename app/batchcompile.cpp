#include "app/batchcompile.h"

#include "classstore/vxclassstore.h"
#include "globalinclude/reporterror.h"
#include "globalinclude/reportinfo.h"
#include "globalinclude/utf8output.h"
#include "globalinclude/vxcomexception.h"
#include "objectmodel/omvxclasslibrary.h"
#include "platform/filepath.h"
#include "platform/format.h"

#include <filesystem>
#include <system_error>
#include <utility>

namespace {

// "code: construct: message" for a line of the check, the message alone for
// the summary, which has no code.
std::wstring ReportLineText(const CReportEntry& entry)
{
    if (entry.code.empty()) return vx::Format(L"%ls\n", entry.message);
    return vx::Format(L"%ls: %ls: %ls\n", entry.code, entry.constructName, entry.message);
}

bool IsSameFile(std::wstring_view a, const OwnedString& b)
{
    if (b.IsEmpty()) return false;
    std::error_code failed;
    return std::filesystem::equivalent(vx::ToNativePath(a), vx::ToNativePath(b.view()), failed);
}

// Compiling over a library of the store would destroy a source the class
// store is made from.
bool IsSourceOfStore(const CVXClassStore& store, std::wstring_view path)
{
    for (const auto& library : store.GetLibraries()) {
        if (IsSameFile(path, library->GetPath())) return true;
    }
    const COMVXClassLibrary* uom = store.GetCustomUOMLibrary();
    return uom != nullptr && IsSameFile(path, uom->GetPath());
}

} // namespace

CBatchCompile::CBatchCompile(std::wstring libraryFile, std::wstring classStoreFile, std::FILE* messages)
    : libraryFile_(std::move(libraryFile)), classStoreFile_(std::move(classStoreFile)), messages_(messages)
{
}

BatchExitStatus CBatchCompile::Run()
{
    CVXClassStore store;
    if (!Open(store)) return BatchExitStatus::OpenFailed;
    if (!Check(store)) return BatchExitStatus::CheckErrors;
    if (!Compile(store)) return BatchExitStatus::CompileFailed;
    return BatchExitStatus::Success;
}

// A library that did not load whole, its root or any include, counts as not
// opened: a class store compiled without part of its content must not replace
// a good one. The load has shown each failure as it met it.
bool CBatchCompile::Open(CVXClassStore& store)
{
    if (store.LoadRootLibrary(libraryFile_).IsLoaded()) return true;
    Tell(vx::Format(L"Unable to open document %ls\n", libraryFile_));
    return false;
}

bool CBatchCompile::Check(CVXClassStore& store)
{
    CReportInfo report;
    store.RunCheck(report, false, nullptr, false);
    if (report.GetErrorCount() == 0) return true;
    Tell(L"Errors were encountered compiling the class store\n");
    for (const CReportEntry& entry : report.GetEntries()) Tell(ReportLineText(entry));
    return false;
}

bool CBatchCompile::Compile(CVXClassStore& store)
{
    if (IsSourceOfStore(store, classStoreFile_)) {
        Tell(L"Failed to compile the class store\n");
        Tell(vx::Format(L"The class store file %ls is one of the libraries it is compiled from\n", classStoreFile_));
        return false;
    }
    const HRESULT compiled = store.CompileXML(classStoreFile_.c_str());
    if (Succeeded(compiled)) return true;
    Tell(L"Failed to compile the class store\n");
    ShowFailure(compiled);
    return false;
}

// The reason of a failure, from the error info the failed call left on the thread.
void CBatchCompile::ShowFailure(HRESULT result)
{
    VXComException record;
    record.SetResult(result);
    ReportError(record, nullptr);
}

void CBatchCompile::Tell(std::wstring_view line)
{
    vx::WriteUtf8(messages_, line);
}
