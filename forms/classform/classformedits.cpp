/*
 * Carries out the attribute commands of a class form: inserting, moving, deleting and copying the
 * current row's attribute. The three that change the class first read the current cell and ask the
 * matching rule whether the command may run, then change the shown class and bring both the rows
 * and the other forms in line with it. Insertion runs a modal dialog halfway through, so what it
 * needs afterwards is kept as handles or checked again. Copying leaves the class alone and only
 * fills the clipboard.
 */
#include "forms/classform/classform.h"

#include "classstore/csclass.h"
#include "classstore/csclassattribute.h"
#include "classstore/vxclassstore.h"
#include "forms/classform/classtreelist.h"
#include "forms/mimepayload.h"
#include "shell/iuidialogs.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

void CClassForm::InsertAttribute(bool after)
{
    const ClassFormCell cell = CurrentCell();
    if (!(after ? MayInsertAfter(cell) : MayInsertBefore(cell))) return;
    const bool takesRow = after || InsertBeforeTakesRow(cell);
    CTreeItem* target = takesRow ? list_->CurrentItem() : nullptr;
    // A null target and a null neighbour go together: the dialog then gets an empty anchor handle.
    const CCSClassAttribute* neighbour = takesRow ? cell.attribute : nullptr;
    CCSClassAttribute* created = list_->Rows().InsertAttribute(target, after);
    if (created == nullptr) return;

    ItemDialogRequest request;
    request.kind = ItemAttribute;
    request.item = Store().HandleOf(*created);
    request.parent = this;
    request.owner = ShownHandle();
    request.anchor = neighbour != nullptr ? Store().HandleOf(*neighbour) : ItemHandle{};
    request.newAttribute = true;
    const ItemDialogResult result = Context().dialogs.RunItemDialog(request);

    // The dialog ran modally: the attribute, the class and the rows are
    // looked up again rather than trusted.
    CCSClass* shown = ShownItem<CCSClass>();
    created = static_cast<CCSClassAttribute*>(Store().Resolve(request.item).item);
    if (shown == nullptr || created == nullptr) return;
    // The attribute has been in the class since before the dialog opened, so a cancelled dialog
    // has to take it out again. No row or hint has gone out for it yet.
    if (!result.accepted) {
        shown->DeleteAttribute(created);
        return;
    }
    // The target row may have gone while the dialog was open. Without it the new row is placed at
    // the top level.
    if (!HoldsItem(target)) target = nullptr;
    CTreeItem* row = list_->AddAttributeRow(target, *created);
    // Forms showing the class as a superclass or a referenced class take the
    // new attribute in.
    SendItemChanged(ItemClass, shown);
    if (row != nullptr) list_->SelectTreeItem(row);
}

namespace {

// The sibling just before or after the row; null at either end.
CTreeItem* ClassFormSiblingOf(CTreeList& list, CTreeItem& row, bool down)
{
    // A top-level row has no parent; its siblings are the list's roots.
    const auto& siblings = row.parent != nullptr ? row.parent->children : list.Roots();
    for (std::size_t i = 0; i < siblings.size(); ++i) {
        if (siblings[i].get() != &row) continue;
        if (down) return i + 1 < siblings.size() ? siblings[i + 1].get() : nullptr;
        return i > 0 ? siblings[i - 1].get() : nullptr;
    }
    return nullptr;
}

} // namespace

void CClassForm::MoveAttribute(bool down)
{
    const ClassFormCell cell = CurrentCell();
    if (!(down ? MayMoveDown(cell) : MayMoveUp(cell))) return;
    CTreeItem* row = list_->CurrentItem();
    // Looked up before the class changes, while the rows still stand in the old order.
    CTreeItem* neighbour = ClassFormSiblingOf(*list_, *row, down);
    const bool moved =
        down ? cell.shown->MoveAttributeDown(cell.attribute) : cell.shown->MoveAttributeUp(cell.attribute);
    if (!moved) return;
    SendItemChanged(ItemClass, cell.shown);
    // The class moved the attribute, but the list has no sibling on that side to swap with, so the
    // rows are rebuilt from the class.
    if (neighbour == nullptr) {
        Refill();
        return;
    }
    // Both rows are collapsed first, so that no visible child rows stand between the two being
    // swapped.
    list_->Collapse(row);
    list_->Collapse(neighbour);
    list_->SwapItems(row, neighbour);
    list_->SelectTreeItem(row);
}

void CClassForm::DeleteAttribute()
{
    const ClassFormCell cell = CurrentCell();
    if (!MayDeleteAttribute(cell)) return;
    const ItemHandle attribute = Store().HandleOf(*cell.attribute);
    // Sent to every form, this one too: each removes every row showing the
    // attribute, wherever it was expanded.
    SendAddedRemovedToAll(ItemAttribute, cell.attribute);
    list_->RemoveRowsShowing(attribute);
    // Deletion comes last: the hint above is given the attribute's pointer, so the attribute must
    // still exist when it is sent.
    cell.shown->DeleteAttribute(cell.attribute);
}

void CClassForm::CopyAttribute()
{
    const std::optional<TransferPayload> payload = list_->Rows().WriteRows(list_->CurrentItem());
    // Nothing to write leaves the clipboard's present content untouched.
    if (!payload.has_value()) return;
    auto* data = new QMimeData;
    data->setData(QString::fromLatin1(kTransferMimeType), EncodeForMime(payload));
    // The clipboard takes ownership of the data object, so it is not deleted here.
    QGuiApplication::clipboard()->setMimeData(data);
}
