/*
 * Checks and carries out transfers of class view rows and of composite view attributes. A payload
 * carries a handle, not a pointer, so MayDropRows and DroppableAttribute resolve it again and
 * refuse an item that has gone. Class view rows end in DropAttribute, which adds a new attribute,
 * copies the source into it and, for a move, deletes the source last. A composite view attribute
 * changes nothing here: DropRows remembers it with its target row and leaves the work to the drop
 * menu.
 */
#include "forms/classviewform/classviewrows.h"

#include "classstore/vxclassstore.h"
#include "forms/treeitem.h"
#include "globalinclude/textref.h"
#include "viewsunits/csclassview.h"
#include "viewsunits/csclassviewattribute.h"
#include "viewsunits/cscompositeviewattribute.h"

#include <string>
#include <variant>

namespace {

constexpr std::int32_t kCvDropClassViewKind = 16;
constexpr std::int32_t kCvDropCompositeKind = 15;
// A node row expands under a composite view attribute dragged over its start.
constexpr int kCvExpandNodeBelowX = 18;

// Null when the payload holds another alternative. The result points into the payload, so it must
// not outlive it.
const FormRowTransfer* ClassViewFormRow(const TransferPayload& payload)
{
    return std::get_if<FormRowTransfer>(&payload);
}

// A name no attribute of the view holds, which a moved attribute carries for
// the moment between naming its copy and going.
std::wstring ClassViewMovingName(const CCSClassView& view, const std::wstring& name)
{
    // With "Size" and "~Size" both in the view, "Size" yields "~~Size". An empty name starts from
    // "~", so the result is never empty.
    std::wstring moving = L"~" + name;
    while (view.FindAttribute(moving.c_str()) != nullptr) moving.insert(0, L"~");
    return moving;
}

} // namespace

bool ClassViewRows::MayMoveRows(const CTreeItem* current, int currentColumnId)
{
    // The Name column refuses here even where IsCellEditable would allow an edit.
    if (currentColumnId == kCvName || currentColumnId == kCvLink || current == nullptr) return false;
    const CCSClassViewAttribute* attribute = AttributeOf(*current);
    if (attribute == nullptr || !InShownEditableView(*attribute) || !attribute->AllDefinitionsEditable()) return false;
    // A negative column id means no particular cell, so the rights on the attribute alone decide;
    // otherwise the cell must be editable too. A Units cell without a quantity type therefore
    // refuses the move.
    return currentColumnId < 0 || IsCellEditable(*current, currentColumnId);
}

bool ClassViewRows::MayPasteText(const CTreeItem* current, int currentColumnId)
{
    return current != nullptr && currentColumnId != kCvLink && IsCellEditable(*current, currentColumnId);
}

bool ClassViewRows::MayPasteRows() const
{
    // Only the shown view is asked here; whether the place beside the current row takes an
    // attribute is settled later by AddAttribute.
    const CCSClassView* shown = host_.ShownView();
    return shown != nullptr && shown->IsEditable();
}

std::optional<TransferPayload> ClassViewRows::WriteRows(const CTreeItem* current)
{
    const CCSClassViewAttribute* attribute = current != nullptr ? AttributeOf(*current) : nullptr;
    const CVXClassStore* store = host_.Store();
    if (attribute == nullptr || store == nullptr) return std::nullopt;
    return FormRowTransfer{kCvDropClassViewKind, store->HandleOf(*attribute), 0};
}

bool ClassViewRows::MayDropRows(const CTreeItem* target, const TransferPayload& payload)
{
    const FormRowTransfer* row = ClassViewFormRow(payload);
    const CVXClassStore* store = host_.Store();
    if (row == nullptr || store == nullptr) return false;
    const CCSBase* item = store->Resolve(row->item).item;
    if (item == nullptr) return false;
    // The kind in the payload and the type of the resolved item must agree, since later steps cast
    // the item by its kind.
    if (row->kind == kCvDropClassViewKind && item->GetType() != ItemClassViewAttribute) return false;
    if (row->kind == kCvDropCompositeKind && item->GetType() != ItemCompositeViewAttribute) return false;
    if (row->kind != kCvDropClassViewKind && row->kind != kCvDropCompositeKind) return false;
    // Without a target row the kind check is enough; the insertion makes its own test of the
    // place.
    if (target == nullptr) return true;
    const CCSClassViewAttribute* attribute = AttributeOf(*target);
    if (attribute == nullptr) return false;
    // At x 17 a collapsed node opens, at 18 it does not, and an unknown position is reported as
    // large, so it opens nothing. This test has a side effect on the tree, also when DropRows
    // calls it.
    if (row->kind == kCvDropCompositeKind && IsNode(*attribute) && !target->expanded &&
        host_.DragPointX() < kCvExpandNodeBelowX) {
        host_.ExpandRow(*const_cast<CTreeItem*>(target));
    }
    return MayInsertAttribute(target, false);
}

void ClassViewRows::DropRows(CTreeItem* target, const TransferPayload& payload, RowTransferEffect effect)
{
    const FormRowTransfer* row = ClassViewFormRow(payload);
    if (row == nullptr || !MayDropRows(target, payload)) return;
    // A class view row goes next to the current row, which a drag over the
    // rows has made the last row it passed, also when it ends below them.
    if (row->kind == kCvDropClassViewKind) {
        DropAttribute(host_.CurrentRow(), row->item, effect);
        return;
    }
    RememberDrop(target, row->item);
    host_.ShowDropMenu();
}

void ClassViewRows::PasteRows(CTreeItem* current, const TransferPayload& payload, RowTransferEffect effect)
{
    // Composite view attributes are not pasted: they need the drop menu, which only DropRows
    // shows.
    const FormRowTransfer* row = ClassViewFormRow(payload);
    if (row == nullptr || row->kind != kCvDropClassViewKind || !MayPasteRows()) return;
    DropAttribute(current, row->item, effect);
}

CCSClassViewAttribute* ClassViewRows::DroppableAttribute(const CTreeItem* row, const ItemHandle& dropped) const
{
    const CVXClassStore* store = host_.Store();
    // The cast below relies on this kind test.
    if (store == nullptr || dropped.kind != ItemClassViewAttribute) return nullptr;
    auto* attribute = static_cast<CCSClassViewAttribute*>(store->Resolve(dropped).item);
    if (attribute == nullptr) return nullptr;
    // Neither on itself nor inside its own subtree, which goes with it.
    for (const CTreeItem* at = row; at != nullptr; at = at->parent) {
        // The attributes are compared, not the rows, so another row that shows the same attribute
        // is caught as well.
        if (AttributeOf(*at) == attribute) return nullptr;
    }
    return attribute;
}

void ClassViewRows::DropAttribute(CTreeItem* current, const ItemHandle& dropped, RowTransferEffect effect)
{
    CCSClassViewAttribute* source = DroppableAttribute(current, dropped);
    if (source == nullptr) return;
    CCSClassView* sourceView = source->GetClassView();
    // A move whose source view will not let the attribute go turns into a copy: the new attribute
    // is still made and the source stays.
    const bool move = effect == RowTransferEffect::Move && sourceView != nullptr &&
                      sourceView->CanDeleteAttribute(source);
    // The place after the current row is tried first, then the one before it; if both refuse,
    // nothing has been changed yet.
    CCSClassViewAttribute* added = AddAttribute(current, true);
    if (added == nullptr) added = AddAttribute(current, false);
    if (added == nullptr) return;
    CTreeItem* row = host_.InsertRowFor(current, *added);
    NameAndCopy(*source, *added, move);
    if (CCSClassView* addedView = added->GetClassView()) host_.RefreshLinkClass(*addedView);
    // The handle is taken before the source is removed, so the new attribute can be looked up
    // again afterwards without using a pointer that may have died.
    const ItemHandle addedHandle = host_.Store()->HandleOf(*added);
    // The row was inserted while the attribute was still blank; only after the copy is it known
    // whether it refers to a view and must be expandable.
    if (row != nullptr && ExpandableView(*added) != nullptr) host_.AddPlaceholder(*row);
    if (move) {
        // The forms are told while the source still exists, because the hint passes the attribute
        // itself; deleting first would hand them a dead object.
        host_.SendAttributeRemoved(*source);
        sourceView->DeleteAttribute(source);
    }
    // Dropping the source's rows may have changed the list, so the new row is checked before it is
    // selected.
    if (row == nullptr || !host_.HasRow(row)) return;
    host_.SelectRow(*row);
    const CCSBase* live = host_.Store()->Resolve(addedHandle).item;
    // The editor opens only for an attribute that ended up without a name.
    if (live != nullptr && TextRef(live->GetName()).view().empty()) host_.EditCurrentCell();
}

void ClassViewRows::NameAndCopy(CCSClassViewAttribute& dropped, CCSClassViewAttribute& added, bool move)
{
    // The name is copied into a string of its own because the move below renames the source before
    // the name is used again.
    const std::wstring name(TextRef(dropped.GetName()).view());
    CCSClassView* view = added.GetClassView();
    const bool sameView = view != nullptr && view == dropped.GetClassView();
    // Moving "Size" within its view first renames the source to "~Size", then names the new
    // attribute "Size", so the two never compete for one name. Copying comes after both renames.
    if (sameView && move) {
        // The source steps aside under a passing name with its mappings; the
        // copy takes them over under the name, and the source's go with it.
        AllowRefusal(dropped.SetName(ClassViewMovingName(*view, name).c_str()));
        if (!name.empty()) AllowRefusal(added.SetName(name.c_str()));
        dropped.CopyTo(added, true);
        return;
    }
    // A copy inside one view finds its name held by the source, so "Size" becomes "Copy Of Size".
    // In another view the name is kept unless an attribute there already has it.
    const bool taken = sameView || (view != nullptr && view->FindAttribute(name.c_str()) != nullptr);
    const std::wstring newName = taken ? L"Copy Of " + name : name;
    if (!newName.empty()) AllowRefusal(added.SetName(newName.c_str()));
    dropped.CopyTo(added, false);
}
