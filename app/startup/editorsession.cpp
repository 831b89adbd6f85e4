/*
 * Builds the editor out of its application object, main window, dialogs, item views and command
 * targets, and ties them together with callbacks. The constructor wires panes and commands first,
 * and only then starts the application object and connects the frame. Callbacks that need the
 * document look it up when they run, so they follow a change of library. ShutDown stores the
 * user's settings before it closes the document, and the destructor undoes the registrations that
 * would outlive their objects.
 */
#include "app/startup/editorsession.h"

#include "app/startup/applicationstartup.h"
#include "app/frame/autohidepanes.h"
#include "app/frame/helppages.h"
#include "app/startup/itemdialogrunners.h"
#include "app/frame/mainframerules.h"
#include "app/frame/mainwindowplacement.h"
#include "app/output/outputbar.h"
#include "app/workspace/workspacebar.h"
#include "app/settings/mainwindowlayout.h"
#include "app/settings/panepins.h"
#include "app/settings/preferencesstorage.h"
#include "globalinclude/userpromptregistry.h"
#include "globalinclude/vxbxrmodule.h"
#include "platform/format.h"

#include <QCoreApplication>

#include <array>
#include <optional>
#include <string>

// Members are initialised in their declared order, not in the order written here: frame_ and
// application_ exist before whatever refers to them, and uiDialogs_ before dialogs_ may bind to
// it.
CEditorSession::CEditorSession(bool userHasControl, IUiDialogs* dialogs)
    : shell_(&frame_),
      dialogs_(dialogs != nullptr ? *dialogs : uiDialogs_),
      formFactory_([this] { return CurrentFormContext(); }),
      itemViews_(*frame_.GetMdiArea(), frame_.GetCommandRouter(), printDialogs_),
      contextHelp_([this](const HelpTopic& topic, QWidget* window) {
          (void)OpenHelpTopic(application_.GetHelpFolder(), topic, L"CVXBXRApp::OnHelp", window);
      }),
      documentCommands_(application_),
      applicationCommands_(application_, frame_, dialogs_, printDialogs_)
{
    WirePanes();
    WireCommands();
    StartApplicationObject(application_);
    // Qt calls slots in the order they were connected, so on documentChanged the item views and
    // the document commands are in place before the frame's own slot runs.
    ConnectMainFrame(application_, frame_);
    shell_.OnUserControlChanged(userHasControl);
    // Closing the window closes the document: its save prompt may keep both.
    // The window's layout is taken while it still shows: closing hides its
    // floating bars.
    frame_.SetCloseHandler([this] {
        // A refused save prompt ends here, before any layout is taken.
        if (!application_.SaveModified()) return false;
        if (frameShown_) closedLayout_ = CaptureMainWindowLayout(frame_);
        return true;
    });
    QCoreApplication::instance()->installEventFilter(&contextHelp_);
    // Last, so that it sees F1 before the context help takes the key.
    QCoreApplication::instance()->installEventFilter(&errorReset_);
}

CEditorSession::~CEditorSession()
{
    QCoreApplication::instance()->removeEventFilter(&errorReset_);
    QCoreApplication::instance()->removeEventFilter(&contextHelp_);
    // The router belongs to frame_, which is destroyed after both command objects, so it must not
    // keep pointers to them.
    CommandRouter& router = frame_.GetCommandRouter();
    router.SetTarget(CommandRouter::Level::Document, nullptr);
    router.SetTarget(CommandRouter::Level::Application, nullptr);
    // The sink set by WirePanes is the Output pane, which goes away with the frame.
    CVXBXRModule::Instance().SetLogPaneSink(previousLogPane_);
}

void CEditorSession::WirePanes()
{
    // Held as a plain pointer, since the frame's dock owns the pane once SetOutputPane has it.
    outputBar_ = new COutputBar;
    outputBar_->SetServices(&frame_);
    outputBar_->SetResultsViewOpener(&itemViews_);
    frame_.SetOutputPane(outputBar_, outputBar_);
    frame_.SetUiDialogs(&dialogs_);
    // These set up the session's own Qt dialogs even when others were given; the frame and the
    // workspace bar use dialogs_.
    uiDialogs_.SetDocumentSource([this] { return application_.GetLibraryDocument(); });
    uiDialogs_.SetFindTargets(outputBar_, &frame_);
    InstallItemDialogRunners(uiDialogs_, dialogs_, [this] { return application_.GetLibraryDocument(); });
    workspaceBar_ = new CWorkspaceBar(frame_, dialogs_);
    workspaceBar_->SetActivateLibraryView([this] { itemViews_.ActivateLibraryView(); });
    workspaceBar_->SetResultsViewOpener(&itemViews_);
    frame_.SetWorkspacePane(workspaceBar_, workspaceBar_);
    AutoHidePanes& panes = frame_.GetAutoHidePanes();
    panes.SetPins(LoadPanePins(panes.GetPaneNames()));
    RegisterItemForms(formFactory_);
    itemViews_.SetItemViews(&formFactory_);
    QObject::connect(&itemViews_, &ItemViewWindows::activeFormChanged, &frame_, &CMainFrame::ShowFormMenus);
    frame_.SetFormViewOpener([this](std::int32_t kind, const ItemHandle& item, std::wstring_view name) {
        itemViews_.OpenItemView(FormViewOf(kind), item, name);
    });
    // Connected before the application object starts, so the first document's
    // views are in place when the frame hears of it.
    QObject::connect(&application_, &CVXBXRApp::documentChanged, &itemViews_, &ItemViewWindows::OnDocumentChanged,
                     Qt::DirectConnection);
    previousLogPane_ = CVXBXRModule::Instance().SetLogPaneSink(outputBar_);
}

std::optional<FormContext> CEditorSession::CurrentFormContext()
{
    LibraryDocument* document = application_.GetLibraryDocument();
    ApplicationColumnSets* columnSets = application_.GetColumnSets();
    // A form needs both, so either one missing gives no context.
    if (document == nullptr || columnSets == nullptr) return std::nullopt;
    return FormContext{*document, frame_, dialogs_, printDialogs_, *columnSets,
                       application_.GetPreferences().fixedColumn != 0};
}

// The document's commands are routed while one is open; the application's
// all along.
void CEditorSession::WireCommands()
{
    CommandRouter& router = frame_.GetCommandRouter();
    router.SetTarget(CommandRouter::Level::Application, &applicationCommands_);
    // With the router as context object the connection ends when the router does. A null document
    // empties the Document level, so Save and Close are then not routed there.
    QObject::connect(&application_, &CVXBXRApp::documentChanged, &router, [this, &router](LibraryDocument* document) {
        router.SetTarget(CommandRouter::Level::Document, document != nullptr ? &documentCommands_ : nullptr);
    });
    application_.SetFileNewCommand([this] { applicationCommands_.OnFileNew(); });
    frame_.SetCloseAllWindows([this] { itemViews_.CloseAllItemViews(); });
    frame_.SetSubWindowActivator([this](QMdiSubWindow* window) { itemViews_.ActivateFrame(window); });
    frame_.SetRecentFiles([this] { return application_.GetRecentFileList().GetFiles(); },
                          [this](const std::wstring& path) { (void)application_.OpenRecentFile(path); });
    frame_.SetCustomizationSettings(application_.GetSettings());
}

bool CEditorSession::OpenCommandLineFile(std::wstring_view path)
{
    if (application_.OpenDocumentFile(path) != nullptr) return true;
    const std::wstring text = vx::Format(L"Unable to open document %ls", path);
    UserPromptRegistry::Current().Ask({text, {}, PromptIcon::Warning, PromptButtons::Ok});
    return false;
}

void CEditorSession::ShowMainFrame()
{
    const std::array<QToolBar*, 2> toolBars{frame_.GetStandardToolBar(), frame_.GetAttributesToolBar()};
    // The remembered layout places the docks themselves: it is laid out with
    // every pane docked, then the unpinned ones go back to their tabs, so a
    // layout and pins that disagree never show a pane twice.
    AutoHidePanes& panes = frame_.GetAutoHidePanes();
    // A copy is needed, because SetPins below changes what the panes hold. With one pane pinned
    // and one not, docked is {true, true} while the layout is applied, and the second SetPins
    // brings back {true, false}.
    const PanePins pins = panes.GetPins();
    PanePins docked = pins;
    for (auto& pin : docked) pin.second = true;
    panes.SetPins(docked);
    ShowMainWindowWhereItWas(frame_, LoadMainWindowLayout(), toolBars);
    panes.SetPins(pins);
    // From here on closing and ShutDown keep the window's layout.
    frameShown_ = true;
}

void CEditorSession::ShutDown()
{
    SavePreferences(application_.GetPreferences());
    SavePanePins(frame_.GetAutoHidePanes().GetPins());
    // A window never shown has no place of the user's to keep.
    if (frameShown_) SaveMainWindowLayout(closedLayout_ ? *closedLayout_ : CaptureMainWindowLayout(frame_));
    application_.FreeColumnSets();
    application_.CloseDocument();
}
