#include "app/frame/mainframe.h"

#include "shell/ioutputpane.h"
#include "shell/iuidialogs.h"
#include "shell/itemkindtable.h"
#include "shell/iworkspacepane.h"
#include "shell/librarydocument.h"
#include "app/frame/autohidepanes.h"
#include "shell/itemoperations.h"
#include "shell/itemhandlelookup.h"
#include "shell/qstringwide.h"
#include "classstore/vxclassstore.h"
#include "globalinclude/locationobject.h"

#include <QDockWidget>
#include <QLabel>
#include <QStatusBar>

CVXClassStore* CMainFrame::GetActiveStore()
{
    return !document_.isNull() ? &document_->GetClassStore() : nullptr;
}

ItemHandle CMainFrame::HandleOf(const ItemPtr& item) const
{
    return document_.isNull() ? ItemHandle{} : WorkspaceHandleOf(document_->GetClassStore(), item);
}

bool CMainFrame::RunPropertiesDialog(std::int32_t kind, const ItemPtr& item)
{
    const ItemHandle handle = HandleOf(item);
    if (dialogs_ == nullptr || handle.IsNull()) return false;
    ItemDialogRequest request;
    request.kind = kind;
    request.item = handle;
    request.parent = this;
    return dialogs_->RunItemDialog(request).accepted;
}

void CMainFrame::OpenFormView(std::int32_t kind, const ItemPtr& item)
{
    const ItemHandle handle = HandleOf(item);
    if (!openFormView_ || handle.IsNull()) return;
    openFormView_(kind, handle, ItemNameOf(item));
}

void CMainFrame::BroadcastItemChanged(std::int32_t kind, const ItemPtr& item)
{
    if (workspace_ != nullptr) workspace_->RefreshItem(kind, item);
    if (!document_.isNull()) document_->UpdateViewsItemChanged(kind, item, nullptr);
}

// An edit through the dialog reaches the open forms of the item too, not
// only the pane: the form of an item opened from a result list would
// otherwise show the old values.
void CMainFrame::ShowItemProperties(std::int32_t kind, ItemPtr item)
{
    if (IsItemPropertiesDialogKind(kind)) {
        if (RunPropertiesDialog(kind, item)) BroadcastItemChanged(kind, item);
        return;
    }
    if (IsFormViewKind(kind)) OpenFormView(kind, item);
}

void CMainFrame::ShowPropertiesDialog(std::int32_t kind, ItemPtr item)
{
    if (IsPropertiesDialogKind(kind) && RunPropertiesDialog(kind, item)) BroadcastItemChanged(kind, item);
}

bool CMainFrame::DeleteItem(std::int32_t kind, ItemPtr item)
{
    // Associations and bindings go from every library; the other kinds from
    // the library chosen in the pane, which only the pane knows.
    const ItemKindRow* row = FindKindRow(kind);
    const bool everyLibrary = row != nullptr && row->deleteFrom == DeleteFrom::EveryLibrary;
    COMVXClassLibrary* selected = nullptr;
    if (!everyLibrary) {
        if (workspace_ == nullptr) return false;
        selected = workspace_->GetSelectedLibrary();
    }
    return DeleteItemOf(kind, item, selected);
}

void CMainFrame::DuplicateItem(std::int32_t kind, ItemPtr item)
{
    if (workspace_ != nullptr) workspace_->DuplicateItem(kind, item);
}

void CMainFrame::LocateItem(std::int32_t kind, ItemPtr item)
{
    if (!document_.isNull()) document_->UpdateViewsLocateItem(kind, item);
}

void CMainFrame::LocateItem(std::int32_t kind, const CLocationObject& location)
{
    if (!document_.isNull()) document_->UpdateViewsLocateItem(kind, location);
}

void CMainFrame::OnItemChanged(std::int32_t kind, ItemPtr item)
{
    BroadcastItemChanged(kind, item);
}

void CMainFrame::SetStatusText(std::int32_t paneId, std::wstring_view text)
{
    const std::optional<int> index = StatusLabelIndex(paneId);
    if (!index) return;
    QLabel* label = GetStatusLabel(*index);
    label->setText(ToQString(text));
    // A long step writes its progress and goes on without the event loop.
    label->repaint();
}

// As the framework's idle update of the status bar: a form writes the pane
// when it becomes the active view and after whatever edit renamed its class
// or the attribute of its current row.
void CMainFrame::ShowViewStatus()
{
    const ICommandTarget* view = router_.GetTarget(CommandRouter::Level::ActiveView);
    if (view == nullptr || !view->Handles(Cmd::StatusPane)) return;
    CommandState state;
    view->Update(Cmd::StatusPane, state);
    const auto pane = static_cast<std::int32_t>(Cmd::StatusPane);
    if (GetStatusLabel(*StatusLabelIndex(pane))->text() != ToQString(state.text)) SetStatusText(pane, state.text);
}

void CMainFrame::ShowOutputPane()
{
    autoHide_->ShowPane(*outputDock_);
}

void CMainFrame::ShowStatusBar(bool show)
{
    statusBar()->setVisible(show);
}
