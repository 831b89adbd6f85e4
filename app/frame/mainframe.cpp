#include "app/frame/mainframe.h"

#include "app/frame/autohidepanes.h"
#include "app/frame/compilecheck.h"
#include "app/frame/maximisedframecontrols.h"
#include "app/frame/windowplacement.h"
#include "shell/ioutputpane.h"
#include "shell/iworkspacepane.h"
#include "shell/librarydocument.h"
#include "shell/preferences.h"
#include "shell/qstringwide.h"
#include "platform/filepath.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDockWidget>
#include <QMdiArea>
#include <QStatusBar>

CMainFrame::CMainFrame(QWidget* parent) : QMainWindow(parent)
{
    // Item views are plain MDI children, as nothing asks for tabs.
    mdiArea_ = new QMdiArea(this);
    setCentralWidget(mdiArea_);
    CreateToolBars();
    CreateStatusBar();
    CreateDocks();
    CreateCommands();
    router_.SetTarget(CommandRouter::Level::Frame, this);
    connect(&router_, &CommandRouter::actionsUpdated, this, &CMainFrame::ShowViewStatus);
    maximisedControls_ = new MaximisedFrameControls(*mdiArea_, *GetMenuBar(), this);
    connect(maximisedControls_, &MaximisedFrameControls::captionChanged, this, &CMainFrame::ShowWindowTitle);
    ShowWindowTitle();
    if (QCoreApplication* application = QCoreApplication::instance()) application->installEventFilter(this);
    // The size of a first start; whoever shows the window may place it where
    // it last was (ShowMainWindowWhereItWas).
    resize(kFirstWindowSize);
}

CMainFrame::~CMainFrame()
{
    router_.SetTarget(CommandRouter::Level::Frame, nullptr);
}

void CMainFrame::closeEvent(QCloseEvent* event)
{
    if (mayClose_ && !mayClose_()) {
        event->ignore();
        return;
    }
    QMainWindow::closeEvent(event);
}

// A click or key may have changed a selection, which many commands follow:
// their states are computed again once the input is handled, as the
// framework's idle update would.
bool CMainFrame::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type == QEvent::MouseButtonRelease || type == QEvent::KeyRelease) {
        const auto* widget = qobject_cast<const QWidget*>(watched);
        if (widget != nullptr && widget->window() == this) router_.RequestUpdate();
    }
    return QMainWindow::eventFilter(watched, event);
}

void CMainFrame::SetOutputPane(IOutputPane* pane, QWidget* widget)
{
    output_ = pane;
    if (widget != nullptr) autoHide_->SetContent(*outputDock_, widget);
}

void CMainFrame::SetWorkspacePane(IWorkspacePane* pane, QWidget* widget)
{
    workspace_ = pane;
    if (widget != nullptr) autoHide_->SetContent(*workspaceDock_, widget);
    if (workspace_ != nullptr) workspace_->SetDocument(document_);
}

void CMainFrame::SetPreferences(const Preferences& preferences)
{
    preferences_ = &preferences;
    ShowStatusBar(preferences.showStatusBar);
}

void CMainFrame::ShowWindowTitle()
{
    const std::wstring caption = ToWide(maximisedControls_->GetCaption());
    setWindowTitle(ToQString(MaximisedFrameTitle(MainFrameTitle(documentTitle_), caption)));
}

bool CMainFrame::ShowWarnings() const
{
    return preferences_ == nullptr || preferences_->showWarnings;
}

void CMainFrame::OnDocumentChanged(LibraryDocument* document)
{
    document_ = document;
    // The usage list stays: what was used where may still be wanted after a
    // library change, unlike a check or a find of the old library.
    if (output_ != nullptr) {
        output_->ClearReportList();
        output_->ClearFindList();
    }
    if (workspace_ != nullptr) workspace_->SetDocument(document);
    documentTitle_.clear();
    if (document != nullptr) {
        document->SetCheckBeforeCompile(MainFrameCompileCheck(*this));
        connect(document, &LibraryDocument::itemAdded, this, &CMainFrame::OnItemAdded,
                static_cast<Qt::ConnectionType>(Qt::DirectConnection | Qt::UniqueConnection));
        // An edit may change the modified flag and what may be edited, which
        // Save and the Insert commands show.
        connect(document, &LibraryDocument::updateHint, &router_, &CommandRouter::RequestUpdate,
                Qt::UniqueConnection);
        documentTitle_ = vx::PathFileName(document->GetPathName());
    }
    ShowWindowTitle();
    router_.RequestUpdate();
}
