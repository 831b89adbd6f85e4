#include "app/frame/mainframe.h"

#include "app/frame/childframe.h"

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
#include <QMdiArea>
#include <QMdiSubWindow>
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
    // A form may write while the workspace pane has the commands: the text is
    // still the last active form's.
    if (paneId != static_cast<std::int32_t>(Cmd::StatusPane)) return;
    if (CChildFrame* writer = FrameOfView(ActiveView())) NoteStatusWriter(writer);
}

void CMainFrame::NoteStatusWriter(CChildFrame* frame)
{
    statusWriter_ = frame;
    statusFromFrame_ = frame != nullptr;
}

// As the framework's idle update of the status bar: a form writes the pane
// when it becomes the active view and after whatever edit renamed its class
// or the attribute of its current row, also while the workspace pane has
// taken the commands from it; what it wrote goes with its frame.
void CMainFrame::ShowViewStatus()
{
    const ICommandTarget* active = ActiveView();
    if (active != nullptr && active->Handles(Cmd::StatusPane)) {
        ShowStatusOf(*active);
        return;
    }
    if (!statusFromFrame_) return;
    if (statusWriter_.isNull() || statusWriter_->isHidden()) {
        SetStatusText(static_cast<std::int32_t>(Cmd::StatusPane), kIdleViewStatus);
        NoteStatusWriter(nullptr);
        return;
    }
    const ICommandTarget* writer = statusWriter_->GetViewTarget();
    if (FrameOfView(active) == nullptr && writer != nullptr && writer->Handles(Cmd::StatusPane)) ShowStatusOf(*writer);
}

void CMainFrame::ShowStatusOf(const ICommandTarget& view)
{
    CommandState state;
    view.Update(Cmd::StatusPane, state);
    const auto pane = static_cast<std::int32_t>(Cmd::StatusPane);
    if (GetStatusLabel(*StatusLabelIndex(pane))->text() != ToQString(state.text)) SetStatusText(pane, state.text);
    if (CChildFrame* writer = FrameOfView(&view)) NoteStatusWriter(writer);
}

const ICommandTarget* CMainFrame::ActiveView() const
{
    return router_.GetTarget(CommandRouter::Level::ActiveView);
}

CChildFrame* CMainFrame::FrameOfView(const ICommandTarget* view) const
{
    if (view == nullptr) return nullptr;
    for (QMdiSubWindow* window : mdiArea_->subWindowList()) {
        auto* frame = qobject_cast<CChildFrame*>(window);
        if (frame != nullptr && frame->GetViewTarget() == view) return frame;
    }
    return nullptr;
}

void CMainFrame::ShowOutputPane()
{
    autoHide_->ShowPane(*outputDock_);
}

void CMainFrame::ShowStatusBar(bool show)
{
    statusBar()->setVisible(show);
}
