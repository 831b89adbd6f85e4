/*
 * Answers the command router for the main window: whether it takes a command, what state the
 * command has now and what running it does. A command that ForwardedPaneCommand maps is judged and
 * run by the workspace pane. For the frame's own commands, CommandFacts takes a snapshot of the
 * document, the pane and the open windows, from which the enabled state follows. Execute deals
 * with the special cases first and then offers the id to one handler per menu group.
 */
#include "app/frame/mainframe.h"

#include "app/frame/autohidepanes.h"
#include "shell/commandaction.h"
#include "shell/itemref.h"
#include "shell/iworkspacepane.h"
#include "shell/librarydocument.h"
#include "classstore/csitemtype.h"
#include "classstore/vxclassstore.h"
#include "globalinclude/waitcursor.h"
#include "objectmodel/omvxclasslibrary.h"

#include <QDockWidget>
#include <QMdiArea>
#include <QStatusBar>
#include <QToolBar>

// The frame's command table: its own commands by menu, and the Edit, Insert
// and Tools entries that run the workspace pane's commands under the pane's
// rules whatever tab or view is active.

void CMainFrame::CreateCommands()
{
    // The order matters: CreateMenus takes its actions from the router, and CreateCustomization
    // dereferences the toolbars menu that CreateMenus makes.
    AddCommandActions(router_, *this);
    CreateMenus();
    CreateCustomization();
}

// Null means that the command toggles no widget, which is how Execute tells toggles from the rest.
// Update dereferences the result, so an id that IsViewToggleCommand accepts needs a case here.
QWidget* CMainFrame::ViewToggleWidget(Cmd id) const
{
    switch (id) {
    case Cmd::StatusBar: return statusBar();
    case Cmd::Navigation: return workspaceDock_;
    case Cmd::Output: return outputDock_;
    case Cmd::StandardToolbar: return standardToolBar_;
    case Cmd::AttributesToolbar: return attributesToolBar_;
    default: return nullptr;
    }
}

MainFrameCommandFacts CMainFrame::CommandFacts() const
{
    MainFrameCommandFacts facts;
    facts.hasSubWindows = !mdiArea_->subWindowList().isEmpty();
    // The windows are looked at first because they do not depend on a document; without one, the
    // other facts keep their initial values.
    if (document_.isNull()) return facts;
    facts.libraryOpen = true;
    const COMVXClassLibrary* root = document_->GetClassStore().GetRootLibrary();
    facts.rootCompiled = root != nullptr && root->Compiled;
    facts.migrationServiceLoaded = document_->GetMigrationService() != nullptr;
    const COMVXClassLibrary* library = workspace_ != nullptr ? workspace_->GetSelectedLibrary() : nullptr;
    facts.paneLibraryWritable = library != nullptr && !library->IsReadOnly();
    return facts;
}

bool CMainFrame::Handles(Cmd id) const
{
    return IsMainFrameOwnCommand(id) || ForwardedPaneCommand(id).has_value();
}

void CMainFrame::Update(Cmd id, CommandState& state) const
{
    // Without a pane a forwarded command is disabled, and its checked state is left alone.
    if (const std::optional<Cmd> paneCommand = ForwardedPaneCommand(id)) {
        state.enabled = workspace_ != nullptr && workspace_->IsCommandEnabled(*paneCommand);
        return;
    }
    state.enabled = IsMainFrameOwnCommandEnabled(id, CommandFacts());
    // Checked while the bar or pane shows, or would show with the window; an
    // unpinned pane shows while its tab does.
    if (IsViewToggleCommand(id)) state.checked = autoHide_->IsShown(*ViewToggleWidget(id));
}

void CMainFrame::Execute(Cmd id)
{
    // Forwarded commands are sorted out first, as in Update, so the side that judged a command
    // also runs it.
    if (ForwardedPaneCommand(id)) {
        ExecutePaneCommand(id);
        return;
    }
    if (QWidget* toggled = ViewToggleWidget(id)) {
        // IsShown also sets the check mark in Update, so the command reverses what the mark says.
        autoHide_->SetShown(*toggled, !autoHide_->IsShown(*toggled));
        return;
    }
    if (const std::optional<std::int32_t> kind = InsertMenuKind(id)) {
        if (workspace_ != nullptr) workspace_->InsertItemOfKind(*kind);
        return;
    }
    if (id == Cmd::Find) {
        OnEditFind();
        return;
    }
    if (id == Cmd::Customize) {
        ShowCustomizeDialog();
        return;
    }
    if (id == Cmd::FindReplaceAttributeProperty) {
        if (workspace_ != nullptr) workspace_->ExecuteCommand(id);
        return;
    }
    // The five handlers act on separate sets of ids and return on others, so at most one of them
    // does anything.
    ExecuteFileCommand(id);
    ExecuteImportCommand(id);
    ExecuteToolsCommand(id);
    ExecuteWindowCommand(id);
    ExecuteHelpCommand(id);
}

// Call this only for an id that ForwardedPaneCommand maps, since the result is dereferenced
// without a test; Execute has made that test.
void CMainFrame::ExecutePaneCommand(Cmd id)
{
    if (workspace_ == nullptr) return;
    // CMainFrame::ShowUsage fills its list without opening the dock, so a hidden pane is brought
    // out before the command runs.
    if (id == Cmd::ShowUsage) ShowOutputPaneWhenHidden();
    workspace_->ExecuteCommand(*ForwardedPaneCommand(id));
}

void CMainFrame::ShowOutputPaneWhenHidden()
{
    if (outputDock_->isHidden()) ShowOutputPane();
}

void CMainFrame::ExecuteFileCommand(Cmd id)
{
    if (id != Cmd::LibraryProperties || document_.isNull()) return;
    COMVXClassLibrary* root = document_->GetClassStore().GetRootLibrary();
    if (root == nullptr) return;
    // The document pointer is tested again afterwards, as it may have become null while the dialog
    // was up.
    ShowPropertiesDialog(ItemLibrary, root);
    // The sheet may have renamed the library whether it ended with OK or not.
    if (workspace_ != nullptr && !document_.isNull()) workspace_->RefreshItem(ItemLibrary, root);
}

void CMainFrame::ExecuteToolsCommand(Cmd id)
{
    switch (id) {
    case Cmd::CheckLibrary: OnCheckLibrary(); return;
    case Cmd::CheckConstruct: OnCheckSelectedConstruct(); return;
    case Cmd::MakeClassStore:
        if (!document_.isNull()) {
            CWaitCursor wait;
            document_->OnCompileClassStore();
        }
        return;
    default: return;
    }
}

void CMainFrame::OnCheckSelectedConstruct()
{
    const ItemPtr item = workspace_ != nullptr ? workspace_->GetSelectedItem() : ItemPtr{};
    // Without a pane the item is a default ItemPtr, so this test also keeps the calls below from
    // using a null workspace_. With nothing selected, the whole store is checked instead.
    if (!HoldsAnyItem(item)) {
        OnCheckLibrary();
        return;
    }
    // CheckConstruct writes to the pane but does not show it, unlike CheckBeforeCompile.
    ShowOutputPaneWhenHidden();
    CheckConstruct(workspace_->GetSelectedKind(), item);
}
