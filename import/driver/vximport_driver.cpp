// Runs one import operation on a working library without a window, for tests
// and for looking at a file by hand:
//
//   vximport_driver [--high] [--answers FILE] WORKING.vxcl import LIBRARY [UOMFILE]
//   vximport_driver [--high] [--answers FILE] WORKING.vxcl merge LIBRARY [--overwrite]
//   vximport_driver [--high] [--answers FILE] WORKING.vxcl vxmf MIGRATIONFILE
//
// It opens the working library, runs the operation, saves every library it
// changed and prints the log as "[severity] text". --high shows the log at
// the "High" level (else "Normal"); --answers gives the chooser's answers, one
// a line ("<cancel>" cancels; without a script every choice is cancelled).
// The exit code is 0 when the operation and the saves succeeded.

#include "classstore/vxclassstore.h"
#include "globalinclude/errordisplayregistry.h"
#include "globalinclude/reporterror.h"
#include "globalinclude/stderrerrordisplay.h"
#include "globalinclude/userpromptregistry.h"
#include "globalinclude/vxbxrmodule.h"
#include "globalinclude/vxcomexception.h"
#include "import/driver/driverconsole.h"
#include "import/import121library.h"
#include "import/mergelibrary.h"
#include "import/vxclassviewmigrationparser.h"
#include "objectmodel/omlibraryfilewriter.h"
#include "objectmodel/omvxclasslibrary.h"
#include "platform/utf8.h"

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

namespace {

struct DriverOptions {
    bool high = false;
    std::string answers;
    std::vector<std::wstring> operands;
};

std::optional<DriverOptions> ParseOptions(int argc, char** argv)
{
    DriverOptions options;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument == "--high") {
            options.high = true;
        } else if (argument == "--answers" && i + 1 < argc) {
            options.answers = argv[++i];
        } else {
            options.operands.push_back(vx::Utf8ToWide(argument));
        }
    }
    if (options.operands.size() < 3 || options.operands.size() > 4) return std::nullopt;
    return options;
}

HRESULT RunOperation(CVXClassStore& store, const std::vector<std::wstring>& operands)
{
    const std::wstring& operation = operands[1];
    const std::wstring extra = operands.size() > 3 ? operands[3] : std::wstring();
    if (operation == L"import") return Import121Library(store, operands[2], extra);
    if (operation == L"merge" && (extra.empty() || extra == L"--overwrite")) {
        return MergeLibrary(store, operands[2], extra == L"--overwrite");
    }
    if (operation == L"vxmf" && extra.empty()) {
        const HRESULT result =
            VXClassViewMigrationParser::ImportMigrationFile(*store.GetRootLibrary(), store, operands[2]);
        // E_ABORT: the user was told already.
        if (Failed(result) && result != E_ABORT) {
            VXComException record;
            record.SetResult(result);
            ReportError(record, nullptr);
        }
        return result;
    }
    return E_INVALIDARG;
}

HRESULT SaveModified(CVXClassStore& store)
{
    OMLibraryFileWriter writer;
    HRESULT result = S_OK;
    for (const auto& library : store.GetLibraries()) {
        if (!library->IsModified() || library->Compiled) continue;
        const HRESULT saved = library->Save(writer);
        if (Failed(saved)) {
            std::fprintf(stderr, "Could not save %s\n", vx::WideToUtf8(library->GetPath().view()).c_str());
            result = saved;
        }
    }
    return result;
}

} // namespace

int main(int argc, char** argv)
{
    const std::optional<DriverOptions> options = ParseOptions(argc, argv);
    if (!options) {
        std::fprintf(stderr, "usage: vximport_driver [--high] [--answers FILE] WORKING.vxcl "
                             "(import LIBRARY [UOMFILE] | merge LIBRARY [--overwrite] | vxmf FILE)\n");
        return 2;
    }
    std::vector<std::wstring> answers;
    if (!options->answers.empty()) {
        const auto lines = ReadAnswerLines(options->answers);
        if (!lines) {
            std::fprintf(stderr, "Could not read %s\n", options->answers.c_str());
            return 2;
        }
        answers = *lines;
    }
    DriverPrompt prompt(std::move(answers));
    (void)UserPromptRegistry::Install(&prompt);  // the headless prompt is put back at the end
    StderrErrorDisplay display;
    IErrorDisplay* previousDisplay = ErrorDisplayRegistry::Install(&display);
    DriverLogSink sink;
    CVXBXRModule& module = CVXBXRModule::Instance();
    module.SetLogPaneSink(&sink);
    module.SetLogThreshold(options->high ? LogSeverity::Trace : LogSeverity::Detail);

    CVXClassStore store;
    const HRESULT opened = store.LoadRootLibrary(options->operands[0]).GetRootResult();
    HRESULT result = opened;
    if (Succeeded(opened)) result = RunOperation(store, options->operands);
    if (Succeeded(result)) result = SaveModified(store);
    sink.Finish();
    module.SetLogPaneSink(nullptr);
    (void)UserPromptRegistry::Install(nullptr);  // it was the headless one
    (void)ErrorDisplayRegistry::Install(previousDisplay);  // the display this run replaced
    if (result == E_INVALIDARG) std::fprintf(stderr, "unknown operation\n");
    return Succeeded(result) ? 0 : 1;
}
