#include "app/automation/automationstartup.h"

#include "app/settings/applicationidentity.h"
#include "app/startup/applicationstartup.h"
#include "app/automation/automationapplication.h"
#include "app/automation/automationserver.h"
#include "app/automation/covxbxrapp.h"
#include "app/startup/displayplatform.h"
#include "app/frame/mainframe.h"
#include "app/settings/preferencesstorage.h"
#include "app/automation/protocoldescriptors.h"
#include "app/startup/qtnoticeroute.h"
#include "app/automation/serverapplication.h"
#include "app/automation/serverclasses.h"
#include "app/automation/serverlifetime.h"
#include "app/automation/usercontrolshell.h"
#include "app/startup/vxbxrapp.h"
#include "globalinclude/automationsession.h"
#include "globalinclude/utf8output.h"
#include "globalinclude/vxbxrmodule.h"
#include "platform/unknown.h"

#include <QApplication>
#include <QTimer>

#include <optional>
#include <string>

namespace {

constexpr int kStartFailed = 1;

// The application is reachable by ProgID for exactly as long as it runs.
class RunningApplicationScope {
public:
    explicit RunningApplicationScope(IAutomationApplication& application)
        : previous_(InstallAutomationApplication(&application))
    {
    }
    ~RunningApplicationScope() { InstallAutomationApplication(previous_); }
    RunningApplicationScope(const RunningApplicationScope&) = delete;
    RunningApplicationScope& operator=(const RunningApplicationScope&) = delete;

private:
    IAutomationApplication* previous_;
};

// The application's own automation object, which the ready line hands out
// as handle 1; null when it cannot be made.
vx::com::ComPtr<IBXRApplication> LinkedApplicationObject(IAutomationApplication& application)
{
    vx::com::ComPtr<IBXRApplication> object;
    void* made = nullptr;
    if (Succeeded(CoVXBXRApp::CreateInstance(&application, IBXRApplication::kIID, &made))) {
        object = vx::com::ComPtr<IBXRApplication>::Adopt(static_cast<IBXRApplication*>(made));
    }
    return object;
}

// The path of the open document when ending now would drop its changes.
std::optional<std::wstring> UnsavedDocument(const CVXBXRApp& documents)
{
    const LibraryDocument* document = documents.GetLibraryDocument();
    if (document == nullptr || !document->IsModified()) return std::nullopt;
    return document->GetPathName();
}

void ConnectLifetime(CAutomationServer& server, CServerLifetime& lifetime, CServerApplication& application,
                     CMainFrame& frame, CUserControlShell& shell)
{
    QObject::connect(&lifetime, &CServerLifetime::userControlChanged, &shell, &CUserControlShell::OnUserControlChanged);
    QObject::connect(&server, &CAutomationServer::requestServed, &lifetime, &CServerLifetime::CheckLock);
    QObject::connect(&server, &CAutomationServer::inputEnded, &lifetime, &CServerLifetime::CheckLock);
    QObject::connect(&lifetime, &CServerLifetime::userControlChanged, &lifetime, &CServerLifetime::CheckLock);
    QObject::connect(&lifetime, &CServerLifetime::ending, qApp, [] { QCoreApplication::exit(0); });
    frame.SetCloseHandler([&application] { return application.MayCloseMainWindow(); });
}

int Serve(ProtocolDescriptors descriptors)
{
    QApplication::setQuitOnLastWindowClosed(false);
    // Declared first, destroyed last: the document goes after the server has
    // let go of every object that reaches it.
    CVXBXRApp documents;
    StartApplicationObject(documents);
    CServerLifetime lifetime(PlatformGivesUserControl());
    lifetime.SetUnsavedChangesQuery([&documents] { return UnsavedDocument(documents); });
    CMainFrame frame;
    ConnectMainFrame(documents, frame);
    CUserControlShell shell(&frame);
    CServerApplication application(frame, lifetime, documents);
    const RunningApplicationScope running(application);
    vx::com::ComPtr<IBXRApplication> linked = LinkedApplicationObject(application);
    if (!linked) {
        vx::WriteUtf8(stderr, L"vxbxr: cannot make the application's automation object\n");
        return kStartFailed;
    }
    AutomationSession session(*linked, L"VXBXR.Application", ServerClasses());
    linked.Reset();  // handle 1 holds it now: the client's release may end the server
    CAutomationServer server(session, descriptors);
    ConnectLifetime(server, lifetime, application, frame, shell);
    QTimer::singleShot(0, &server, &CAutomationServer::Start);
    (void)QApplication::exec();  // the server always ends with 0 once it has served
    // Shut-down: the preferences are kept, nothing more is read or served,
    // and whatever the client still holds is released before the
    // application, its window and its document go.
    SavePreferences(documents.GetPreferences());
    documents.FreeColumnSets();
    server.Stop();
    documents.CloseDocument();
    return 0;
}

} // namespace

int RunAutomationServer(int& argc, char** argv)
{
    UseOffscreenPlatformWithoutDisplay();
    std::wstring error;
    const std::optional<ProtocolDescriptors> descriptors = MoveProtocolOffStandardDescriptors(error);
    if (!descriptors) {
        vx::WriteUtf8(stderr, error);
        return kStartFailed;
    }
    // Made before the application, whose start-up gives the first notices.
    std::optional<CQtNoticeRoute> notices;
    if (NamedPlatformHidesWindows()) notices.emplace();
    QApplication qtApplication(argc, argv);
    CVXBXRModule::Instance().SetLogThreshold(LogSeverity::Detail);
    SetUpApplicationIdentity();
    return Serve(*descriptors);
}
