#include "app/automation/servededitor.h"

#include "app/automation/covxbxrapp.h"
#include "app/automation/serverclasses.h"
#include "app/output/outputbar.h"
#include "globalinclude/vxbxrmodule.h"
#include "platform/unknown.h"

#include <QTimer>

#include <optional>
#include <string>

namespace {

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

} // namespace

CServedEditor::CServedEditor(bool displayGivesControl)
    : editor_(false),
      lifetime_(displayGivesControl),
      application_(editor_.GetMainFrame(), lifetime_, editor_.GetApplication()),
      // The application is reachable by ProgID for exactly as long as it runs.
      previousApplication_(InstallAutomationApplication(&application_)),
      log_(editor_.GetOutputBar()),
      previousLog_(CVXBXRModule::Instance().SetLogPaneSink(&log_))
{
    CVXBXRApp& documents = editor_.GetApplication();
    lifetime_.SetUnsavedChangesQuery([&documents] { return UnsavedDocument(documents); });
    application_.SetFirstShow([this] { editor_.ShowMainFrame(); });
    ConnectLifetime();
}

CServedEditor::~CServedEditor()
{
    server_.reset();
    session_.reset();
    editor_.GetMainFrame().SetCloseHandler(nullptr);
    CVXBXRModule::Instance().SetLogPaneSink(previousLog_);
    InstallAutomationApplication(previousApplication_);
}

void CServedEditor::ConnectLifetime()
{
    QObject::connect(&lifetime_, &CServerLifetime::userControlChanged, &editor_.GetUserControlShell(),
                     &CUserControlShell::OnUserControlChanged);
    QObject::connect(&lifetime_, &CServerLifetime::userControlChanged, &lifetime_, &CServerLifetime::CheckLock);
    // The window's close button and its Exit command alike.
    editor_.GetMainFrame().SetCloseHandler([this] { return application_.MayCloseMainWindow(); });
}

bool CServedEditor::Serve(ProtocolDescriptors descriptors)
{
    vx::com::ComPtr<IBXRApplication> linked = LinkedApplicationObject(application_);
    if (!linked) return false;
    session_.emplace(*linked, L"VXBXR.Application", ServerClasses());
    linked.Reset();  // handle 1 holds it now: the client's release may end the server
    server_.emplace(*session_, descriptors);
    QObject::connect(&*server_, &CAutomationServer::requestServed, &lifetime_, &CServerLifetime::CheckLock);
    QObject::connect(&*server_, &CAutomationServer::inputEnded, &lifetime_, &CServerLifetime::CheckLock);
    QTimer::singleShot(0, &*server_, &CAutomationServer::Start);
    return true;
}

void CServedEditor::ShutDown()
{
    if (server_) server_->Stop();
    editor_.ShutDown();
}
