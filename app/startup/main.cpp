#include "app/automation/automationstartup.h"
#include "app/headless/headlessrun.h"
#include "app/headless/headlessshell.h"
#include "app/headless/mycommandlineinfo.h"
#include "app/headless/startmode.h"
#include "app/registration/registrationstep.h"
#include "app/startup/compileprogram.h"
#include "app/startup/qtnoticeroute.h"
#include "app/startup/windowedstartup.h"
#include "globalinclude/vxbxrmodule.h"

int main(int argc, char** argv)
{
    CMyCommandLineInfo info;
    ParseCommandLine(argc, argv, info);
    const StartMode mode = DecideStartMode(info);
    // The compile needs none of Qt, whose libraries the loader has mapped by now:
    // the compile program beside this one runs it without them. The process keeps
    // its peak memory across the exec, so the compile's peak is the larger of this
    // program's at start and the compile's own.
    if (mode == StartMode::BatchCompile) ExecCompileProgram(argv);

    // No window exists yet, so every run is headless: nothing may wait for a user.
    CHeadlessShell shell;
    CVXBXRModule::Instance().SetLogThreshold(LogSeverity::Detail);
    if (mode == StartMode::AutomationServer) return RunAutomationServer(argc, argv);
    if (mode == StartMode::EmptyWindow || mode == StartMode::OpenFile) {
        return RunWindowedEditor(argc, argv, info.GetFileName());
    }
    if (mode == StartMode::Register || mode == StartMode::Unregister) return RunRegistrationStep(mode, argc, argv);
    // What is left needs no window: the usage, the compile switch without its
    // files, or a compile whose program could not be executed, which runs here,
    // the same code, only with Qt's libraries in this process's memory. Nobody
    // sees a window during a compile, so Qt's notices are not its messages.
    const CQtNoticeRoute notices;
    return RunHeadlessMode(mode, info);
}
