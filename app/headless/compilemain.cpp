#include "app/headless/headlessrun.h"
#include "app/headless/headlessshell.h"
#include "app/headless/mycommandlineinfo.h"
#include "app/headless/startmode.h"
#include "globalinclude/vxbxrmodule.h"

// The batch compile as a program of its own, which the editor hands its compile
// command line to: it maps none of Qt and of what Qt pulls in, so a compile's
// memory is the model's. Any other request is a command line it cannot run.
int main(int argc, char** argv)
{
    CHeadlessShell shell;
    CMyCommandLineInfo info;
    ParseCommandLine(argc, argv, info);
    CVXBXRModule::Instance().SetLogThreshold(LogSeverity::Detail);
    const StartMode mode = DecideStartMode(info);
    return RunHeadlessMode(IsHeadlessMode(mode) ? mode : StartMode::BatchUsageError, info);
}
