/*
 * Runs the program as an automation server, from taking over the descriptors to the exit status.
 * The protocol is moved off the standard descriptors first, then the Qt application is built, and
 * Serve hands the descriptors to the editor and runs the event loop. The loop goes on until the
 * editor's lifetime signals its end, after which the editor is shut down.
 */
#include "app/automation/automationstartup.h"

#include "app/automation/protocoldescriptors.h"
#include "app/automation/servededitor.h"
#include "app/automation/serverlifetime.h"
#include "app/settings/applicationidentity.h"
#include "app/startup/displayplatform.h"
#include "app/startup/qtnoticeroute.h"
#include "globalinclude/utf8output.h"
#include "globalinclude/vxbxrmodule.h"

#include <QApplication>

#include <optional>
#include <string>

namespace {

constexpr int kStartFailed = 1;

int Serve(ProtocolDescriptors descriptors)
{
    // Otherwise closing the last window would end the event loop, even with a client still being
    // served.
    QApplication::setQuitOnLastWindowClosed(false);
    CServedEditor editor(PlatformGivesUserControl());
    if (!editor.Serve(descriptors)) {
        vx::WriteUtf8(stderr, L"vxbxr: cannot make the application's automation object\n");
        return kStartFailed;
    }
    QObject::connect(&editor.GetLifetime(), &CServerLifetime::ending, qApp, [] { QCoreApplication::exit(0); });
    (void)QApplication::exec();  // the server always ends with 0 once it has served
    // Called once the event loop has returned, while the QApplication in RunAutomationServer still
    // exists.
    editor.ShutDown();
    return 0;
}

} // namespace

int RunAutomationServer(int& argc, char** argv)
{
    UseOffscreenPlatformWithoutDisplay();
    std::wstring error;
    // Done before any Qt object is made, so a failure can return at once.
    const std::optional<ProtocolDescriptors> descriptors = MoveProtocolOffStandardDescriptors(error);
    if (!descriptors) {
        vx::WriteUtf8(stderr, error);
        return kStartFailed;
    }
    // Made before the application, whose start-up gives the first notices.
    std::optional<CQtNoticeRoute> notices;
    // Declared ahead of qtApplication, the route is also destroyed after it and so spans its
    // teardown.
    if (NamedPlatformHidesWindows()) notices.emplace();
    QApplication qtApplication(argc, argv);
    CVXBXRModule::Instance().SetLogThreshold(LogSeverity::Detail);
    SetUpApplicationIdentity();
    return Serve(*descriptors);
}
