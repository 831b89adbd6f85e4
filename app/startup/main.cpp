#include "app/automation/automationstartup.h"
#include "app/startup/batchcompile.h"
#include "app/startup/batchexitstatus.h"
#include "app/startup/headlessshell.h"
#include "app/startup/mycommandlineinfo.h"
#include "app/startup/qtnoticeroute.h"
#include "app/registration/registrationstep.h"
#include "app/startup/startmode.h"
#include "app/startup/usage.h"
#include "app/startup/windowedstartup.h"
#include "globalinclude/vxbxrmodule.h"
#include "platform/utf8.h"

#include <string>
#include <vector>

int main(int argc, char** argv)
{
    // No window exists yet, so every run is headless: nothing may wait for a user.
    CHeadlessShell shell;
    std::vector<std::wstring> arguments;
    for (int i = 1; i < argc; ++i) arguments.push_back(vx::Utf8ToWide(argv[i]));
    CMyCommandLineInfo info;
    info.Parse(arguments);
    CVXBXRModule::Instance().SetLogThreshold(LogSeverity::Detail);

    const StartMode mode = DecideStartMode(info);
    if (mode == StartMode::Usage) {
        PrintUsage(stdout);
        return 0;
    }
    if (mode == StartMode::AutomationServer) return RunAutomationServer(argc, argv);
    if (mode == StartMode::EmptyWindow || mode == StartMode::OpenFile) {
        return RunWindowedEditor(argc, argv, info.GetFileName());
    }
    if (mode == StartMode::Register || mode == StartMode::Unregister) return RunRegistrationStep(mode, argc, argv);
    if (mode == StartMode::BatchUsageError) {
        PrintCompileUsageError();
        return ToExitCode(BatchExitStatus::Usage);
    }
    // Nobody sees a window during a compile, so Qt's notices are not its messages.
    const CQtNoticeRoute notices;
    // The compile is the process's last work, so its store is left to the end of
    // the process, which takes a large store's memory back at once instead of
    // object by object; held from a static, it is not counted as a leak.
    static auto* const batch = new CBatchCompile(info.GetLibraryFile(), info.GetClassStoreFile());
    return ToExitCode(batch->Run());
}
