#include "app/workspace/workspacebar.h"

#include "app/workspace/comparison/differencetree.h"
#include "app/workspace/librarytree/librarytree.h"
#include "app/workspace/seeding/seeder.h"
#include "app/workspace/commands/workspacecommands.h"
#include "shell/iinheritanceview.h"
#include "shell/iuidialogs.h"
#include "shell/librarydocument.h"

#include <QTabWidget>

// The pane's command table: each id goes to the one part that owns it, so the
// context menus of the tree and lists and the frame's forwarded commands run
// the same rule and the same action.

namespace {

bool IsTreeTransferCommand(Cmd id)
{
    return id == Cmd::Copy || id == Cmd::Cut || id == Cmd::Paste;
}

// The frame passes Find and Replace to the pane, which owns the dialog.
bool IsPaneDialogCommand(Cmd id) { return id == Cmd::FindReplaceAttributeProperty; }

} // namespace

bool CWorkspaceBar::Handles(Cmd id) const
{
    return WorkspaceCommands::Handles(id) || Seeder::Handles(id) || IsTreeTransferCommand(id) ||
           IsPaneDialogCommand(id) || comparison_->HandlesCommand(id) || inheritance_->HandlesCommand(id);
}

bool CWorkspaceBar::IsCommandEnabled(Cmd id) const
{
    if (WorkspaceCommands::Handles(id)) return commands_->IsEnabled(id);
    if (Seeder::Handles(id)) return seeder_->IsEnabled(id);
    if (IsTreeTransferCommand(id)) return IsTransferEnabled(id);
    if (IsPaneDialogCommand(id)) return !document_.isNull();
    if (comparison_->HandlesCommand(id)) return comparison_->IsCommandEnabled(id);
    if (inheritance_->HandlesCommand(id)) return inheritance_->IsCommandEnabled(id);
    return false;
}

void CWorkspaceBar::Update(Cmd id, CommandState& state) const { state.enabled = IsCommandEnabled(id); }

void CWorkspaceBar::Execute(Cmd id)
{
    if (!IsCommandEnabled(id)) return;
    if (WorkspaceCommands::Handles(id)) {
        commands_->Execute(id);
        // Inserting a class adds it to the diagram too, but stays on its tab.
        if (id == Cmd::ShowInInheritanceView) tabs_->setCurrentIndex(static_cast<int>(WorkspaceTab::ClassInheritance));
    } else if (Seeder::Handles(id)) {
        seeder_->Execute(id);
    } else if (IsTreeTransferCommand(id)) {
        ExecuteTransfer(id);
    } else if (IsPaneDialogCommand(id)) {
        dialogs_.RunFindReplaceDialog(*document_, this);
    } else if (comparison_->HandlesCommand(id)) {
        comparison_->ExecuteCommand(id);
    } else if (inheritance_->HandlesCommand(id)) {
        inheritance_->ExecuteCommand(id);
    }
}

// The tree's copy, cut and paste serve every tab: the frame's Edit commands
// reach the tree through the pane whichever tab shows.
bool CWorkspaceBar::IsTransferEnabled(Cmd id) const
{
    switch (id) {
    case Cmd::Copy: return tree_->CanCopy();
    case Cmd::Cut: return tree_->CanCut();
    default: return tree_->CanPaste();
    }
}

void CWorkspaceBar::ExecuteTransfer(Cmd id)
{
    switch (id) {
    case Cmd::Copy: tree_->OnCopy(); break;
    case Cmd::Cut: tree_->OnCut(); break;
    default: tree_->OnPaste(); break;
    }
}
