#include "app/frame/mainframe.h"

#include "app/frame/autohidepanes.h"
#include "app/frame/lockkeyindicators.h"
#include "app/frame/menubartoolbar.h"

#include <QDockWidget>
#include <QLabel>
#include <QStatusBar>
#include <QToolBar>

namespace {

QToolBar* MakeToolBar(QMainWindow& frame, const QString& name)
{
    auto* toolBar = new QToolBar(name, &frame);
    // saveState finds bars by their object names.
    toolBar->setObjectName(name);
    frame.addToolBar(Qt::TopToolBarArea, toolBar);
    return toolBar;
}

QDockWidget* MakeDock(QMainWindow& frame, const QString& name, Qt::DockWidgetArea area)
{
    auto* dock = new QDockWidget(name, &frame);
    dock->setObjectName(name);
    dock->setAllowedAreas(Qt::AllDockWidgetAreas);
    dock->setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable |
                      QDockWidget::DockWidgetFloatable);
    // An empty dock until the pane comes, so that it keeps its place.
    dock->setWidget(new QWidget(dock));
    frame.addDockWidget(area, dock);
    return dock;
}

} // namespace

// Their actions come with the commands of the menus. The menu bar has the top
// row to itself; the two toolbars share the row below it.
void CMainFrame::CreateToolBars()
{
    menuToolBar_ = new MenuBarToolBar(this);
    addToolBar(Qt::TopToolBarArea, menuToolBar_);
    addToolBarBreak(Qt::TopToolBarArea);
    standardToolBar_ = MakeToolBar(*this, QStringLiteral("Standard"));
    attributesToolBar_ = MakeToolBar(*this, QStringLiteral("Attributes"));
}

// Pane 0 carries the prompts of the commands, pane 123 what a view says.
void CMainFrame::CreateStatusBar()
{
    auto* first = new QLabel(this);
    first->setObjectName(QStringLiteral("statusPane0"));
    first->setFrameShape(QFrame::NoFrame);
    first->setFixedWidth(250);
    auto* second = new QLabel(QString::fromWCharArray(kIdleViewStatus), this);
    second->setObjectName(QStringLiteral("statusPane123"));
    statusBar()->addWidget(first);
    statusBar()->addWidget(second, 1);
    statusLabels_ = {first, second};
    lockKeys_ = new LockKeyPanes(*statusBar());
    lockKeys_->SetSource(MakePlatformLockKeySource());
}

void CMainFrame::CreateDocks()
{
    workspaceDock_ = MakeDock(*this, QStringLiteral("Workspace"), Qt::LeftDockWidgetArea);
    outputDock_ = MakeDock(*this, QStringLiteral("Output"), Qt::BottomDockWidgetArea);
    resizeDocks({workspaceDock_}, {200}, Qt::Horizontal);
    resizeDocks({outputDock_}, {150}, Qt::Vertical);
    autoHide_ = std::make_unique<AutoHidePanes>(*this);
    autoHide_->Manage(*workspaceDock_, 200);
    autoHide_->Manage(*outputDock_, 150);
}

QToolBar* CMainFrame::GetMenuToolBar() const
{
    return menuToolBar_;
}

QMenuBar* CMainFrame::GetMenuBar() const
{
    return menuToolBar_->GetMenuBar();
}
