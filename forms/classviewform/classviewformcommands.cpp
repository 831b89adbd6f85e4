/*
 * Registers the form's commands and carries them out. A command pairs an optional state check with
 * an action; the check works from the selection at the time it is called, and several actions
 * repeat it before they touch the model. Edits go to the view that owns the attribute, and when
 * the model refuses one, ShowRefusal shows the reason. The actions then bring the list up to date
 * themselves, or send a hint where other forms may show the same attribute.
 */
#include "forms/classviewform/classviewform.h"

#include "classstore/custompropertyedits.h"
#include "classstore/editresult.h"
#include "classstore/vxclassstore.h"
#include "forms/classviewform/classviewlinkclass.h"
#include "forms/mimepayload.h"
#include "globalinclude/userprompt.h"
#include "globalinclude/userpromptregistry.h"
#include "shell/imainframeservices.h"
#include "shell/iuidialogs.h"
#include "shell/threadrefusal.h"
#include "viewsunits/csclassview.h"
#include "viewsunits/csclassviewattribute.h"
#include "viewsunits/csclassviewbinding.h"
#include "viewsunits/cscompositeview.h"
#include "viewsunits/csenumeration.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include <algorithm>
#include <cstddef>

void CClassViewForm::AddClassViewCommands()
{
    // Attributes and nodes go in beside the selected row alike.
    const auto mayInsert = [this](bool after) {
        // The flag is captured by value, because the check is kept and run long after mayInsert
        // has returned.
        return [this, after](CommandState& state) {
            state.enabled = list_->Rows().MayInsertAttribute(list_->GetSelectedTreeItem(), after);
        };
    };
    AddCommand(Cmd::InsertBefore, mayInsert(false), [this] { InsertAttributeNextTo(false); });
    AddCommand(Cmd::InsertAfter, mayInsert(true), [this] { InsertAttributeNextTo(true); });
    AddCommand(Cmd::InsertNodeBefore, mayInsert(false), [this] { InsertNodeNextTo(false); });
    AddCommand(Cmd::InsertNodeAfter, mayInsert(true), [this] { InsertNodeNextTo(true); });
    // The two flags run opposite ways: BelowNodeTarget gets true for an attribute and false for a
    // node, while InsertBelowNode gets true for a node.
    AddCommand(
        Cmd::InsertAttributeBelowNode,
        [this](CommandState& state) { state.enabled = BelowNodeTarget(Selection(), true) != nullptr; },
        [this] { InsertBelowNode(false); });
    AddCommand(
        Cmd::InsertNodeBelowNode,
        [this](CommandState& state) { state.enabled = BelowNodeTarget(Selection(), false) != nullptr; },
        [this] { InsertBelowNode(true); });
    AddCommand(
        Cmd::Delete, [this](CommandState& state) { state.enabled = MayDeleteClassViewAttribute(Selection()); },
        [this] { DeleteSelected(); });
    AddCommand(
        Cmd::MoveUp,
        [this](CommandState& state) {
            // A sort column of -1 means the list is unsorted. MoveSelected passes the same test,
            // so the command's state and its action agree.
            state.enabled = MayMoveClassViewAttribute(Selection(), true, list_->SortColumn() != -1);
        },
        [this] { MoveSelected(true); });
    AddCommand(
        Cmd::MoveDown,
        [this](CommandState& state) {
            state.enabled = MayMoveClassViewAttribute(Selection(), false, list_->SortColumn() != -1);
        },
        [this] { MoveSelected(false); });
    AddExpandCommands();
    AddStopSortingCommand();
    AddCommand(
        Cmd::DeleteLink, [this](CommandState& state) { state.enabled = LinkToDelete(Selection()) != nullptr; },
        [this] { DeleteLink(); });
    AddCommand(
        Cmd::ShowLinksForAlternateClass,
        [this](CommandState& state) {
            // Without a shown view the list stays empty and the command is off. One binding leaves
            // nothing to switch to, so it takes at least two.
            std::vector<CCSClassViewBinding*> bindings;
            if (const CCSClassView* view = ShownClassView()) view->GetBindings(bindings);
            state.enabled = bindings.size() > 1;
        },
        [this] { ShowAlternateLinks(); });
}

void CClassViewForm::AddEditCommands()
{
    // The three groups are cut, copy and paste. Cut and copy both need a selected row, and cut
    // also asks whether the rows may be moved from the current column.
    AddClipboardCommands(
        {[this] { return list_->GetSelectedTreeItem() != nullptr; },
         [this](CommandState& state) {
             state.enabled = list_->Rows().MayMoveRows(list_->GetSelectedTreeItem(), list_->GetCurrentColumnId());
         },
         [this] { list_->Cut(); }},
        {[this] { return list_->GetSelectedTreeItem() != nullptr; }, nullptr, [this] { list_->Copy(); }},
        {[this] {
             if (!list_->CanPaste()) return false;
             ClassViewRows& rows = list_->Rows();
             // Text on the clipboard is judged against the selected row and current column, since
             // it goes into a cell; without text the question is whether rows may be pasted.
             if (!list_->ClipboardHasText()) return rows.MayPasteRows();
             return rows.MayPasteText(list_->GetSelectedTreeItem(), list_->GetCurrentColumnId());
         },
         nullptr, [this] { list_->Paste(); }});
    AddCommand(
        Cmd::CopyAttribute, [this](CommandState& state) { state.enabled = list_->CurrentItem() != nullptr; },
        [this] { CopyAttribute(); });
}

void CClassViewForm::AddOpenCommands()
{
    AddCommand(
        Cmd::OpenClass,
        [this](CommandState& state) {
            // The menu text doubles as the availability test: when no text comes back for the
            // target, the command is disabled.
            state.text = OpenClassText(FindOpenClassTarget(Selection(), linkClass_));
            state.enabled = !state.text.empty();
        },
        [this] { OpenClass(); });
    const auto showOrCheck = [this](auto service) {
        return [this, service] {
            // A selected attribute takes precedence; otherwise the service is called for the shown
            // view, and with neither nothing happens. Passing the service as a member pointer lets
            // both commands share this choice.
            if (CCSClassViewAttribute* attribute = SelectedAttribute()) {
                (Context().services.*service)(ItemClassViewAttribute, attribute);
            } else if (CCSClassView* view = ShownClassView()) {
                (Context().services.*service)(ItemClassView, view);
            }
        };
    };
    AddCommand(Cmd::ShowUsage, nullptr, showOrCheck(&IMainFrameServices::ShowUsage));
    AddCommand(Cmd::CheckConstruct, nullptr, showOrCheck(&IMainFrameServices::CheckConstruct));
    AddCommand(Cmd::FindAttribute, nullptr,
               [this] { Context().dialogs.RunFindAttributeDialog(ItemClassView, ShownHandle(), this); });
    AddCommand(Cmd::ItemFormProperties, nullptr, [this] {
        if (CCSClassView* view = ShownClassView()) Context().services.ShowItemProperties(ItemClassView, view);
    });
    AddCommand(
        Cmd::CustomProperties, [this](CommandState& state) { state.enabled = list_->CurrentItem() != nullptr; },
        [this] { EditCustomProperties(); });
    AddCommand(
        Cmd::Properties, [this](CommandState& state) { state.enabled = MayOpenAttributeProperties(Selection()); },
        [this] { OpenAttributeProperties(); });
}

// The hint goes to every form, this one included, before the attribute goes:
// a view reached twice, or through itself, shows it in more than one row.
void CClassViewForm::DeleteSelected()
{
    CCSClassViewAttribute* attribute = SelectedAttribute();
    if (!MayDeleteClassViewAttribute(Selection())) return;
    SendAddedRemovedToAll(ItemClassViewAttribute, attribute);
    // The row may lie below an expanded node or reference, so the attribute is deleted from its
    // own view, which need not be the shown one. The pointer must not be used after this.
    attribute->GetClassView()->DeleteAttribute(attribute);
}

void CClassViewForm::MoveSelected(bool up)
{
    CTreeItem* row = list_->GetSelectedTreeItem();
    if (row == nullptr || !MayMoveClassViewAttribute(Selection(), up, list_->SortColumn() != -1)) return;
    CCSClassViewAttribute* attribute = list_->Rows().AttributeOf(*row);
    CCSClassView* view = attribute->GetClassView();
    // Neighbours are looked for among the rows under the same parent, or among the roots for a
    // top-level row.
    const auto& siblings = row->parent != nullptr ? row->parent->children : list_->Roots();
    const auto at =
        std::find_if(siblings.begin(), siblings.end(), [row](const auto& item) { return item.get() == row; });
    const std::ptrdiff_t index = at - siblings.begin();
    // Moving up from index 2 gives 1. Moving up from 0 gives -1, and moving down from the last row
    // gives the sibling count; both are turned away below.
    const std::ptrdiff_t otherIndex = up ? index - 1 : index + 1;
    if (otherIndex < 0 || otherIndex >= static_cast<std::ptrdiff_t>(siblings.size())) return;
    // The model moves first, so a refusal leaves the rows in the order the view still has.
    if (!(up ? view->MoveAttributeUp(attribute) : view->MoveAttributeDown(attribute))) {
        ShowRefusal();
        return;
    }
    // Fetched before the swap, because siblings refers to the live list and the same index would
    // afterwards give the moved row.
    CTreeItem* other = siblings[static_cast<std::size_t>(otherIndex)].get();
    list_->Collapse(row);
    list_->Collapse(other);
    list_->SwapItems(row, other);
    // Selecting the moved row again lets the user repeat the command on it.
    list_->SelectTreeItem(row);
}

void CClassViewForm::DeleteLink()
{
    CCSClassViewAttribute* attribute = SelectedAttribute();
    CCSClassViewBinding* binding = LinkToDelete(Selection());
    // Must come before the attribute is used, as there may be no selected attribute when no link
    // is found.
    if (binding == nullptr) return;
    if (binding->RemoveMapping(attribute->GetName()) == EditResult::Refused) ShowRefusal();
    list_->RedrawItem(list_->GetSelectedTreeItem());
}

void CClassViewForm::ShowAlternateLinks()
{
    const CCSClassView* view = ShownClassView();
    if (view == nullptr) return;
    const std::optional<std::wstring> choice =
        UserPromptRegistry::Current().ChooseItem(L"Choose Item", AlternateLinkClasses(*view), linkClass_);
    // No value means the choice was cancelled. An empty name is ignored as well, so the link class
    // cannot be cleared from here.
    if (choice && !choice->empty()) SetLinkClass(*choice, true);
}

// A view, an enumeration and a composite view open in their forms under the
// kind of their attributes or options.
void CClassViewForm::OpenClass()
{
    const CCSClassView* shown = ShownClassView();
    if (shown == nullptr) return;
    // Found with the same call that gives the command its text, so the action opens what the menu
    // named for the same selection.
    const OpenClassTarget target = FindOpenClassTarget(Selection(), linkClass_);
    IMainFrameServices& services = Context().services;
    switch (target.kind) {
    case OpenClassTarget::Kind::ClassView:
        services.ShowItemProperties(ItemClassViewAttribute, target.classView);
        break;
    case OpenClassTarget::Kind::Enumeration:
        // The enumeration is looked up from the shown view and may be missing, in which case
        // nothing opens.
        if (CCSEnumeration* enumeration = EnumerationToOpen(*shown, target)) {
            services.ShowItemProperties(ItemEnumerationOption, enumeration);
        }
        break;
    case OpenClassTarget::Kind::CompositeView:
        if (target.compositeView == nullptr) break;
        services.ShowItemProperties(ItemCompositeViewAttribute, target.compositeView);
        // Follows the call that shows the composite view, so that its form can then go to the
        // mapped attribute.
        services.LocateItem(ItemCompositeViewAttribute,
                            CLocationObject{ItemCompositeViewAttribute, target.compositeView->GetName(),
                                            target.mappedAttribute, 0});
        break;
    case OpenClassTarget::Kind::None:
        break;
    }
}

void CClassViewForm::EditCustomProperties()
{
    CTreeItem* row = list_->CurrentItem();
    CCSClassViewAttribute* attribute = row != nullptr ? list_->Rows().AttributeOf(*row) : nullptr;
    if (attribute == nullptr) return;
    StringPairMap effective;
    attribute->GetCustomProperties(effective);
    const std::optional<StringPairMap> edited =
        Context().dialogs.EditCustomProperties(effective, !attribute->CanEdit(), this);
    if (!edited) return;
    // The dialog may have closed the item's library: ask for it again.
    attribute = list_->Rows().AttributeOf(*row);
    if (attribute == nullptr) return;
    // Read again after the dialog, so the comparison is with the attribute's present values; if
    // the edited set does not differ from them, nothing is written.
    attribute->GetCustomProperties(effective);
    if (!CustomPropertiesDiffer(*edited, effective)) return;
    if (attribute->SetCustomProperties(*edited) == EditResult::Refused) ShowRefusal();
}

void CClassViewForm::OpenAttributeProperties()
{
    CCSClassViewAttribute* attribute = SelectedAttribute();
    if (!MayOpenAttributeProperties(Selection())) return;
    ItemDialogRequest request;
    request.kind = ItemClassViewAttribute;
    request.item = Store().HandleOf(*attribute);
    // The owner is the attribute's own view, which for a row below an expanded node is not the
    // shown view.
    request.owner = Store().HandleOf(*attribute->GetClassView());
    request.parent = this;
    Context().dialogs.RunItemDialog(request);
    // The current row is asked for after the dialog instead of being kept across it, and there may
    // be none by then.
    if (CTreeItem* current = list_->CurrentItem()) list_->RedrawItem(current);
}

void CClassViewForm::CopyAttribute()
{
    const std::optional<TransferPayload> payload = list_->Rows().WriteRows(list_->CurrentItem());
    // With no payload the clipboard keeps what it held.
    if (!payload) return;
    auto* data = new QMimeData;
    data->setData(kTransferMimeType, EncodeForMime(payload));
    // The clipboard takes ownership of the data object, so it must not be deleted here.
    QGuiApplication::clipboard()->setMimeData(data);
}

void CClassViewForm::ShowRefusal()
{
    ShowThreadRefusal(this);
}
