/*
 * Builds the composite view form and wires its commands. Most commands pair an update function,
 * which sets the enabled state or text, with an action that works on the current row. Neither
 * keeps an attribute pointer between calls: both go through SelectedRow and Selected, which look
 * the attribute up again from the row. The list and its CompositeViewRows do the cell and row
 * work, and the longer actions are separate methods that these commands call.
 */
#include "forms/compositeform/compositeviewform.h"

#include "classstore/vxclassstore.h"
#include "forms/compositeform/compositeviewrows_commands.h"
#include "forms/compositeform/compositeviewrows_sync.h"
#include "forms/compositeform/compositeviewtreelist.h"
#include "forms/mimepayload.h"
#include "forms/treeitem.h"
#include "globalinclude/stringhelpers.h"
#include "globalinclude/textref.h"
#include "shell/imainframeservices.h"
#include "shell/iuidialogs.h"
#include "viewsunits/cscompositeview.h"
#include "viewsunits/cscompositeviewattribute.h"

#include <QAction>
#include <QClipboard>
#include <QCursor>
#include <QGuiApplication>
#include <QKeySequence>
#include <QMenu>
#include <QMimeData>

#include <array>
#include <variant>
#include <vector>

namespace {

// Context menu 206.
constexpr std::array<MenuEntry, 21> kCompositeRowMenu{{
    {Cmd::InsertBefore},
    {Cmd::InsertAfter},
    {Cmd::Delete, "&Delete\tShift+Del"},
    kMenuSeparator,
    {Cmd::MoveUp},
    {Cmd::MoveDown, "Move Dow&n"},
    kMenuSeparator,
    {Cmd::SynchroniseWithClassAttribute},
    {Cmd::OpenClass},
    kMenuSeparator,
    {Cmd::Cut},
    {Cmd::Copy},
    {Cmd::CopyAttribute, "Copy A&ttribute"},
    {Cmd::Paste},
    kMenuSeparator,
    {Cmd::ShowUsage, "Show &Usage of Attribute"},
    {Cmd::CheckConstruct, "C&heck Attribute"},
    {Cmd::FindAttribute, "&Find Attribute..."},
    kMenuSeparator,
    {Cmd::ItemFormProperties, "Composite Properties..."},
    {Cmd::Properties, "Attribute &Properties...\tShift+Enter"},
}};

} // namespace

CCompositeViewForm::CCompositeViewForm(const FormContext& context, QWidget* parent)
    : CItemForm(context, ItemCompositeView, parent), list_(new CCompositeViewTreeList(*this, Store(), {}))
{
    // The list is created with an empty view handle; Fill supplies the real one.
    list_->setParent(this);
    list_->SetTreeMode(false);
    list_->SetImageIndent(false);
    AddAttributeCommands();
    AddEditCommands();
    AddItemCommands();
    AddListCommands();
    // The row menu's key for Delete, which the frame's Delete does not carry.
    auto* deleteRow = new QAction(this);
    deleteRow->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_Delete));
    // The key works while the form or one of its child widgets has the focus, so it does not
    // delete rows from elsewhere in the window.
    deleteRow->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    addAction(deleteRow);
    connect(deleteRow, &QAction::triggered, this, [this] { Execute(Cmd::Delete); });
}

CTreeList* CCompositeViewForm::List()
{
    return list_;
}

CItemForm* CreateCompositeViewForm(const FormContext& context)
{
    return new CCompositeViewForm(context);
}

// Null when the shown item is gone or is not a composite view; the type is checked before the cast
// because ShownItem is asked for the base class here.
CCSCompositeView* CCompositeViewForm::View() const
{
    CCSBase* item = ShownItem<CCSBase>();
    return item != nullptr && item->GetType() == ItemCompositeView ? static_cast<CCSCompositeView*>(item) : nullptr;
}

std::wstring CCompositeViewForm::Title() const
{
    const CCSCompositeView* view = View();
    return view != nullptr ? std::wstring(TextRef(view->GetName()).view()) : std::wstring();
}

void CCompositeViewForm::Fill()
{
    // The rows resolve their view from this handle, so it has to be set before rows are added.
    list_->Rows().SetView(ShownHandle());
    list_->AddAttributeRows();
    SetStatusText(L"");
}

// A current row whose attribute no longer exists counts as no selection, so a non-null row means
// that its attribute was found.
CTreeItem* CCompositeViewForm::SelectedRow() const
{
    CTreeItem* row = list_->CurrentItem();
    return row != nullptr && list_->Rows().AttributeOf(*row) != nullptr ? row : nullptr;
}

CCSCompositeViewAttribute* CCompositeViewForm::Selected() const
{
    const CTreeItem* row = SelectedRow();
    return row != nullptr ? list_->Rows().AttributeOf(*row) : nullptr;
}

// The Delete and Move updates ask this before the view's own CanDelete or CanMove test, which
// keeps them off for a row whose attribute belongs to another composite view.
bool CCompositeViewForm::SelectedIsOwn() const
{
    const CCSCompositeViewAttribute* attribute = Selected();
    return attribute != nullptr && attribute->GetCompositeView() == View();
}

IUiDialogs& CCompositeViewForm::Dialogs() const
{
    return Context().dialogs;
}

void CCompositeViewForm::ShowRowMenu()
{
    MakeRowMenu()->exec(QCursor::pos());
}

std::unique_ptr<QMenu> CCompositeViewForm::MakeRowMenu()
{
    return MakeContextMenu(kCompositeRowMenu);
}

void CCompositeViewForm::ShowColumnMenu()
{
    ShowHeaderMenu();
}

void CCompositeViewForm::AnnounceRemoved(CCSCompositeViewAttribute& attribute)
{
    SendAddedRemovedToAll(ItemCompositeViewAttribute, &attribute);
}

void CCompositeViewForm::AnnounceChanged(CCSClassViewAttribute& attribute)
{
    SendItemChanged(ItemClassViewAttribute, &attribute);
}

void CCompositeViewForm::AddAttributeCommands()
{
    // When InsertsBeforeSelected says no, the anchor is null and InsertWithDialog creates the
    // attribute at the top instead of next to the selected row.
    AddCommand(
        Cmd::InsertBefore, [this](CommandState& state) { UpdateInsertBefore(View(), Selected(), state); },
        [this] { InsertWithDialog(InsertsBeforeSelected(View(), Selected()) ? SelectedRow() : nullptr, false); });
    AddCommand(
        Cmd::InsertAfter, [this](CommandState& state) { UpdateInsertAfter(View(), Selected(), state); },
        [this] { InsertWithDialog(SelectedRow(), true); });
    AddCommand(
        Cmd::Delete,
        [this](CommandState& state) { state.enabled = SelectedIsOwn() && View()->CanDeleteAttribute(Selected()); },
        [this] {
            // The attribute is fetched before the row goes, since Selected reads it through the
            // current row and could not find it afterwards.
            CCSCompositeViewAttribute* attribute = Selected();
            list_->DeleteTreeItem(SelectedRow());
            View()->DeleteAttribute(attribute);
        });
    AddCommand(
        Cmd::MoveUp,
        [this](CommandState& state) {
            // A negative sort column means the rows stand in view order. Under a sort the next row
            // on screen need not be the next attribute in the view, and Move swaps rows that are
            // neighbours on screen.
            state.enabled = list_->SortColumn() < 0 && SelectedIsOwn() && View()->CanMoveAttributeUp(Selected());
        },
        [this] { Move(true); });
    AddCommand(
        Cmd::MoveDown,
        [this](CommandState& state) {
            state.enabled = list_->SortColumn() < 0 && SelectedIsOwn() && View()->CanMoveAttributeDown(Selected());
        },
        [this] { Move(false); });
    AddCommand(
        Cmd::SynchroniseWithClassAttribute,
        [this](CommandState& state) {
            const CCSCompositeViewAttribute* attribute = Selected();
            // Without a route there is no class attribute to synchronise with, so an empty one
            // disables the command even when the attribute can be edited.
            state.enabled = attribute != nullptr && attribute->CanEdit() && !IsEmptyText(attribute->GetRoute());
        },
        [this] {
            SynchroniseWithClassAttribute(*Selected());
            list_->RedrawItem(SelectedRow());
        });
    AddCommand(
        Cmd::OpenClass,
        [this](CommandState& state) {
            const CCSCompositeView* view = View();
            // The current column is passed along because the command's target depends on it: on
            // the type column it can be the attribute's own class or enumeration. An empty name
            // leaves the command disabled.
            const std::wstring name =
                view != nullptr ? OpenClassName(*view, Selected(), list_->GetCurrentColumnId()) : std::wstring();
            state.text = L"Open " + name;
            state.enabled = !name.empty();
        },
        [this] { OpenClass(); });
    AddStopSortingCommand();
}

void CCompositeViewForm::AddEditCommands()
{
    // What the list cannot cut, copy or paste goes on to the library tree.
    AddClipboardCommands(
        {[this] { return list_->Rows().MayMoveRows(SelectedRow(), list_->GetCurrentColumnId()); }, nullptr,
         [this] { list_->Cut(); }},
        {[this] { return list_->CanCopy(); }, nullptr, [this] { list_->Copy(); }},
        {[this] { return list_->MayPaste(); }, nullptr, [this] { list_->Paste(); }});
    // Needs only a selected row, whichever column is current and whether or not the view can be
    // edited, while Cut also has to pass MayMoveRows.
    AddCommand(
        Cmd::CopyAttribute, [this](CommandState& state) { state.enabled = SelectedRow() != nullptr; },
        [this] { CopyAttribute(); });
}

void CCompositeViewForm::AddItemCommands()
{
    IMainFrameServices& services = Context().services;
    AddCommand(
        Cmd::ShowUsage, [](CommandState&) {},
        [this, &services] {
            // With no attribute selected the command falls back to the view itself, so it is
            // useful in an empty list too; with neither it does nothing.
            if (CCSCompositeViewAttribute* attribute = Selected()) {
                services.ShowUsage(ItemCompositeViewAttribute, attribute);
            } else if (CCSCompositeView* view = View()) {
                services.ShowUsage(ItemCompositeView, view);
            }
        });
    AddCommand(
        Cmd::CheckConstruct, [](CommandState&) {},
        [this, &services] {
            // The same fallback as for ShowUsage: the selected attribute first, then the whole
            // view.
            if (CCSCompositeViewAttribute* attribute = Selected()) {
                services.CheckConstruct(ItemCompositeViewAttribute, attribute);
            } else if (CCSCompositeView* view = View()) {
                services.CheckConstruct(ItemCompositeView, view);
            }
        });
    AddCommand(
        Cmd::FindAttribute, [](CommandState&) {},
        [this] { Dialogs().RunFindAttributeDialog(ItemCompositeView, ShownHandle(), this); });
    AddCommand(
        Cmd::ItemFormProperties, [](CommandState& state) { state.text = L"Composite Properties..."; },
        [this] {
            ItemDialogRequest request;
            request.kind = ItemCompositeView;
            request.item = ShownHandle();
            request.parent = this;
            // An accepted dialog may have renamed the view, and the form's title is made from that
            // name.
            if (Dialogs().RunItemDialog(request).accepted) Retitle();
        });
    AddCommand(
        Cmd::CustomProperties, [this](CommandState& state) { state.enabled = SelectedRow() != nullptr; },
        [this] { EditCustomProperties(); });
    AddCommand(
        Cmd::Properties,
        [this](CommandState& state) {
            state.enabled = SelectedRow() != nullptr;
            state.text = L"Attribute &Properties...\tShift+Enter";
        },
        [this] {
            ItemDialogRequest request;
            request.kind = ItemCompositeViewAttribute;
            // The dereference relies on the update function above, which disables the command when
            // no row is selected.
            request.item = list_->Rows().HandleOf(*Selected());
            request.owner = ShownHandle();
            request.parent = this;
            Dialogs().RunItemDialog(request);
            // The row is fetched again because the selection or the attribute may have changed
            // while the dialog was open. The redraw does not depend on how the dialog ended.
            if (CTreeItem* row = SelectedRow()) list_->RedrawItem(row);
        });
}

void CCompositeViewForm::CopyAttribute()
{
    const std::optional<TransferPayload> payload = list_->Rows().WriteRows(SelectedRow());
    // With no live row selected there is no payload, and the clipboard keeps what it holds.
    if (!payload) return;
    auto* data = new QMimeData;
    data->setData(kTransferMimeType, EncodeForMime(payload));
    // The clipboard takes ownership of the data object, so it must not be deleted here.
    QGuiApplication::clipboard()->setMimeData(data);
}
