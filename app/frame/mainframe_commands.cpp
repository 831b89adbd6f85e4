#include "app/frame/mainframe.h"

#include <QAction>
#include <QMenu>
#include <QToolBar>

namespace {

void AddCommand(CMainFrame& frame, CommandRouter& router, Cmd id, const QString& text, bool checkable)
{
    auto* action = new QAction(text, &frame);
    action->setCheckable(checkable);
    router.AddAction(id, action);
}

} // namespace

// The menus of later steps show these actions; the toolbars' context menu
// shows the two toolbar switches now.
void CMainFrame::CreateCommands()
{
    AddCommand(*this, router_, Cmd::CheckLibrary, QStringLiteral("&Check Library"), false);
    AddCommand(*this, router_, Cmd::StandardToolbar, QStringLiteral("Standard Toolbar"), true);
    AddCommand(*this, router_, Cmd::AttributesToolbar, QStringLiteral("Attributes Toolbar"), true);
}

QToolBar* CMainFrame::ToolBarOf(Cmd id) const
{
    if (id == Cmd::StandardToolbar) return standardToolBar_;
    if (id == Cmd::AttributesToolbar) return attributesToolBar_;
    return nullptr;
}

bool CMainFrame::Handles(Cmd id) const
{
    return id == Cmd::CheckLibrary || ToolBarOf(id) != nullptr;
}

void CMainFrame::Update(Cmd id, CommandState& state) const
{
    if (id == Cmd::CheckLibrary) {
        state.enabled = !document_.isNull();
        return;
    }
    // Always enabled; checked while the bar shows (or would show with the window).
    if (const QToolBar* toolBar = ToolBarOf(id)) state.checked = toolBar->isVisibleTo(this);
}

void CMainFrame::Execute(Cmd id)
{
    if (id == Cmd::CheckLibrary) {
        OnCheckLibrary();
        return;
    }
    if (QToolBar* toolBar = ToolBarOf(id)) toolBar->setVisible(!toolBar->isVisibleTo(this));
}

QMenu* CMainFrame::createPopupMenu()
{
    // The states are computed for this menu now, not at the next idle pass.
    router_.UpdateActions();
    auto* menu = new QMenu(this);
    menu->addAction(router_.Action(Cmd::StandardToolbar));
    menu->addAction(router_.Action(Cmd::AttributesToolbar));
    return menu;
}
