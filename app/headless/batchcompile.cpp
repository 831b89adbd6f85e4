#include "app/headless/batchcompile.h"

#include "classstore/loadoutcome.h"
#include "classstore/vxclassstore.h"
#include "globalinclude/reporterror.h"
#include "globalinclude/reportinfo.h"
#include "globalinclude/reportlinetext.h"
#include "globalinclude/utf8output.h"
#include "globalinclude/vxcomexception.h"
#include "platform/format.h"

#include <utility>

CBatchCompile::CBatchCompile(std::wstring libraryFile, std::wstring classStoreFile, std::FILE* messages)
    : libraryFile_(std::move(libraryFile)), classStoreFile_(std::move(classStoreFile)), messages_(messages)
{
}

CBatchCompile::~CBatchCompile() = default;

BatchExitStatus CBatchCompile::Run()
{
    store_ = std::make_unique<CVXClassStore>();
    CVXClassStore& store = *store_;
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
    if (store.IsLibraryOfStore(classStoreFile_)) {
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
