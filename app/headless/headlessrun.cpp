#include "app/headless/headlessrun.h"

#include "app/headless/batchcompile.h"
#include "app/headless/batchexitstatus.h"
#include "app/headless/mycommandlineinfo.h"
#include "app/headless/startmode.h"
#include "app/headless/usage.h"
#include "platform/utf8.h"

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

void ParseCommandLine(int argc, char** argv, CMyCommandLineInfo& info)
{
    std::vector<std::wstring> arguments;
    for (int i = 1; i < argc; ++i) arguments.push_back(vx::Utf8ToWide(argv[i]));
    info.Parse(arguments);
}

bool IsHeadlessMode(StartMode mode)
{
    return mode == StartMode::Usage || mode == StartMode::BatchUsageError || mode == StartMode::BatchCompile;
}

int RunHeadlessMode(StartMode mode, const CMyCommandLineInfo& info)
{
    if (mode == StartMode::Usage) {
        PrintUsage(stdout);
        return 0;
    }
    if (mode != StartMode::BatchCompile) {
        const bool bothFiles = !info.GetLibraryFile().empty() && !info.GetClassStoreFile().empty();
        PrintCompileUsageError(bothFiles ? std::wstring_view(info.GetFileName()) : std::wstring_view());
        return ToExitCode(BatchExitStatus::Usage);
    }
    // The compile is the process's last work, so its store is left to the end of
    // the process, which takes a large store's memory back at once instead of
    // object by object; held from a static, it is not counted as a leak.
    static auto* const batch = new CBatchCompile(info.GetLibraryFile(), info.GetClassStoreFile());
    return ToExitCode(batch->Run());
}
