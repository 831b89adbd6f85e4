/*
 * Maps the parsed command line to one start mode, the first match winning: usage, registration,
 * automation, compile, then opening a file or an empty window.
 */
#include "app/headless/startmode.h"

#include "app/headless/mycommandlineinfo.h"

StartMode DecideStartMode(const CMyCommandLineInfo& info)
{
    using Command = CCommandLineInfo::ShellCommand;
    if (info.AsksForUsage()) return StartMode::Usage;
    if (info.GetShellCommand() == Command::AppRegister) return StartMode::Register;
    if (info.GetShellCommand() == Command::AppUnregister) return StartMode::Unregister;
    if (info.IsRunAutomated() || info.IsRunEmbedded()) return StartMode::AutomationServer;
    if (info.IsCompile()) {
        // Exactly two file names: a third is not quietly left out of the compile.
        const bool complete = !info.GetLibraryFile().empty() && !info.GetClassStoreFile().empty();
        // With /Compile a b c, c is held as the general file name, so the result is
        // BatchUsageError.
        return complete && info.GetFileName().empty() ? StartMode::BatchCompile : StartMode::BatchUsageError;
    }
    return info.GetShellCommand() == Command::FileOpen ? StartMode::OpenFile : StartMode::EmptyWindow;
}
