#include "app/frame/mainframe.h"

#include "shell/commandaction.h"
#include "shell/menus.h"

#include <QAction>
#include <QMenu>
#include <QToolBar>

#include <span>

namespace {

// The frame's menus share its actions, states and keys with its toolbars.
void AddRoutedEntries(QMenu& menu, const CommandRouter& router, std::span<const MenuEntry> entries)
{
    for (const MenuEntry& entry : entries) {
        if (entry.separator) {
            menu.addSeparator();
        } else {
            menu.addAction(router.Action(entry.id));
        }
    }
}

} // namespace

// Every command has its action now; the menus and toolbars of later steps
// show them, and the toolbars' context menu shows the two toolbar switches.
void CMainFrame::CreateCommands()
{
    AddCommandActions(router_, *this);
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
    AddRoutedEntries(*menu, router_, kToolbarsMenu);
    return menu;
}
