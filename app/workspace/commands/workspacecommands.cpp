/*
 * Decides whether a workspace command may run and sends it to its handler. Execute asks IsEnabled
 * first, which reads the selection and the store afresh, and then calls the handler for the id.
 * The handlers act through the frame, the dialogs, the view or the document, and read the
 * selection themselves. The store is reached through the document, so without a document nothing
 * is enabled.
 */
#include "app/workspace/commands/workspacecommands.h"

#include "app/workspace/iworkspaceselection.h"
#include "app/workspace/iworkspaceview.h"
#include "app/workspace/commands/workspacerulesfacts.h"
#include "shell/itemhandlelookup.h"
#include "classstore/csclass.h"
#include "classstore/vxclassstore.h"
#include "globalinclude/reporterror.h"
#include "globalinclude/userpromptregistry.h"
#include "globalinclude/vxcomexception.h"
#include "objectmodel/omvxclasslibrary.h"
#include "shell/imainframeservices.h"
#include "shell/iuidialogs.h"
#include "shell/librarydocument.h"

#include <variant>

WorkspaceCommands::WorkspaceCommands(IWorkspaceSelection& selection, IWorkspaceView& view, IMainFrameServices& frame,
                                     IUiDialogs& dialogs, CVXBXRModule& log)
    : selection_(selection), view_(view), frame_(frame), dialogs_(dialogs), log_(log)
{
}

bool WorkspaceCommands::IsEnabled(Cmd id) const
{
    const CVXClassStore* store = Store();
    if (store == nullptr) return false;
    return IsWorkspaceCommandEnabled(ReadWorkspaceRuleState(selection_, store), id);
}

void WorkspaceCommands::Execute(Cmd id)
{
    // Past this check the document is set. OnFindAttribute, OnAddLibrary and
    // OnImportDatasheetMigration rely on it, as they use document_ or Store() without a test of
    // their own.
    if (!IsEnabled(id)) return;
    const std::int32_t kind = selection_.SelectedKind();
    const ItemPtr item = selection_.SelectedItem();
    switch (id) {
    case Cmd::InsertSubclass: OnInsertSubclass(); return;
    case Cmd::Delete:
    case Cmd::RemoveLibrary: OnDelete(); return;
    case Cmd::Rename:
    case Cmd::RenameByKey: view_.StartRename(); return;
    case Cmd::OpenItem: OnOpen(); return;
    case Cmd::Properties: OnProperties(); return;
    case Cmd::CheckConstruct: frame_.CheckConstruct(kind, item); return;
    case Cmd::ShowUsage: frame_.ShowUsage(kind, item); return;
    case Cmd::FindAttribute: OnFindAttribute(); return;
    case Cmd::AddLibrary: OnAddLibrary(); return;
    case Cmd::ImportDatasheetMigrationItem: OnImportDatasheetMigration(); return;
    case Cmd::ShowInInheritanceView: OnShowInInheritanceView(); return;
    // An enabled id without a case of its own is taken as an insert, and the kind to create
    // follows from the selected kind, not from the id. A new command that is no insert needs its
    // own case above.
    default: InsertItemOfKind(kind); return;
    }
}

CVXClassStore* WorkspaceCommands::Store() const
{
    // Looked up on each call and not kept, since the store goes with its document.
    return document_ != nullptr ? &document_->GetClassStore() : nullptr;
}

ItemHandle WorkspaceCommands::HandleOf(const ItemPtr& item) const
{
    const CVXClassStore* store = Store();
    return store != nullptr ? WorkspaceHandleOf(*store, item) : ItemHandle{};
}

void WorkspaceCommands::OnOpen()
{
    const std::int32_t kind = selection_.SelectedKind();
    const ItemPtr item = selection_.SelectedItem();
    // A kind that has an item form opens there, under the kind OpenFormKind gives; the others get
    // the properties dialog.
    if (const std::optional<std::int32_t> formKind = OpenFormKind(kind)) {
        frame_.ShowItemProperties(*formKind, item);
    } else {
        frame_.ShowPropertiesDialog(kind, item);
    }
}

void WorkspaceCommands::OnProperties()
{
    const std::int32_t kind = selection_.SelectedKind();
    if (HasPropertiesDialog(kind)) frame_.ShowPropertiesDialog(kind, selection_.SelectedItem());
}

void WorkspaceCommands::OnFindAttribute()
{
    const std::int32_t kind = selection_.SelectedKind();
    // Stays empty when the kind is ItemLibrary but no library is selected; the dialog is then not
    // run.
    ItemHandle start;
    if (kind == ItemLibrary) {
        if (const COMVXClassLibrary* library = selection_.SelectedLibrary()) start = Store()->HandleOf(*library);
    } else {
        start = HandleOf(selection_.SelectedItem());
    }
    if (!start.IsNull()) dialogs_.RunFindAttributeDialog(kind, start, dialogParent_);
}

void WorkspaceCommands::OnAddLibrary()
{
    // True also when the user cancelled the chooser; false leaves the pane as it is.
    if (document_->OnAddInclude()) view_.RefreshAll();
}

void WorkspaceCommands::OnImportDatasheetMigration()
{
    if (COMVXClassLibrary* library = selection_.SelectedLibrary()) document_->ImportDatasheetMigrationFile(*library);
}

void WorkspaceCommands::OnShowInInheritanceView()
{
    const ItemPtr item = selection_.SelectedItem();
    // Only a class can be shown in the diagram; for other items the pane stays on its current tab.
    if (!std::holds_alternative<CCSClass*>(item)) return;
    view_.ShowClassInDiagram(HandleOf(item));
    view_.ShowDiagramTab();
}

bool WorkspaceCommands::AskYesNo(std::wstring_view text, std::wstring_view caption)
{
    const PromptMessage question{text, caption, PromptIcon::Question, PromptButtons::YesNo};
    // Any answer but Yes counts as a refusal, so a dismissed question deletes nothing.
    return UserPromptRegistry::Current().Ask(question) == PromptAnswer::Yes;
}

void WorkspaceCommands::ShowThreadError(HRESULT hr)
{
    VXComException record;
    record.hr = hr;
    ReportError(record, errorOwner_);
}
