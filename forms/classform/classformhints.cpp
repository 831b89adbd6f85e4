/*
 * Decides how a class form answers an update hint, without touching the form itself. The list's
 * rows are first reduced to a summary of what they show and which classes own it. The hint's kind
 * and number are then weighed against the shown class and that summary, and the answer comes back
 * as flags for the caller to act on. A combination that is not handled leaves every flag false.
 */
#include "forms/classform/classformhints.h"

#include "classstore/csclass.h"
#include "classstore/csclassattribute.h"
#include "classstore/vxclassstore.h"
#include "forms/classform/classformrules.h"
#include "forms/classform/classrows.h"
#include "forms/treeitem.h"
#include "shell/updatehint.h"

#include <algorithm>

ClassFormRowSummary SummariseClassFormRows(const CVXClassStore& store, const std::vector<const CTreeItem*>& items)
{
    ClassFormRowSummary summary;
    summary.hasRows = !items.empty();
    for (const CTreeItem* item : items) {
        const ItemHandle* handle = std::get_if<ItemHandle>(&item->data);
        // Placeholders carry a class's handle and are passed over here, though they still count
        // towards hasRows.
        if (handle == nullptr || handle->kind != ItemAttribute) continue;
        const CCSClassAttribute* attribute = ClassFormRowAttribute(store, *item);
        if (attribute == nullptr || attribute->IsRoleAttribute()) {
            summary.roleOrDeadRow = true;
            // A dead attribute has no owner to record; a live role attribute goes on and adds its
            // owner class as well.
            if (attribute == nullptr) continue;
        }
        const CCSClass* owner = ClassRows::OwnerClassOf(*attribute);
        // Each owner is kept once, in order of first appearance: rows owned by A, B, A give {A,
        // B}.
        if (std::find(summary.ownerClasses.begin(), summary.ownerClasses.end(), owner) == summary.ownerClasses.end()) {
            summary.ownerClasses.push_back(owner);
        }
    }
    return summary;
}

namespace {

// The class a hint of kind Class names; null for none.
const CCSClass* HintedClassOf(const UpdateHint& hint)
{
    // An item of another type and a null class pointer both come out as null, which the change
    // branch below treats as "may be any class".
    CCSClass* const* item = std::get_if<CCSClass*>(&hint.item);
    return item != nullptr ? *item : nullptr;
}

ClassFormHintReaction ReactToClassHint(const UpdateHint& hint, const CCSClass* shown, const ClassFormRowSummary& rows)
{
    const CCSClass* hinted = HintedClassOf(hint);
    ClassFormHintReaction reaction;
    if (hint.number == UpdateHint::ItemsAddedRemoved) {
        // Inherited rows and rows expanded under another class show its
        // attributes, and a superclass named before it existed brings its
        // attributes with it: any other class added or removed refills.
        reaction.close = hinted != nullptr && hinted == shown;
        reaction.refill = !reaction.close;
        return reaction;
    }
    reaction.retitle = hinted == nullptr || hinted == shown;
    const bool owns = std::find(rows.ownerClasses.begin(), rows.ownerClasses.end(), hinted) != rows.ownerClasses.end();
    // A changed superclass that owns some rows refills the list but leaves the title alone. An
    // empty list has nothing to rebuild.
    reaction.refill = rows.hasRows && (hinted == nullptr || owns);
    return reaction;
}

} // namespace

ClassFormHintReaction ReactToClassFormHint(const UpdateHint& hint, const CCSClass* shown,
                                           const ClassFormRowSummary& rows)
{
    ClassFormHintReaction reaction;
    const bool changed = hint.number == UpdateHint::ItemChanged;
    const bool addedRemoved = hint.number == UpdateHint::ItemsAddedRemoved;
    switch (hint.kind) {
    case ItemLibrary:
        // Any library added or removed closes the form, whichever class it shows.
        reaction.close = addedRemoved;
        break;
    case ItemClass:
        if (changed || addedRemoved) reaction = ReactToClassHint(hint, shown, rows);
        break;
    case ItemAttribute:
        reaction.redrawRows = changed;
        reaction.removeRows = addedRemoved;
        reaction.locate = hint.number == UpdateHint::LocateItem;
        break;
    case ItemAssociation:
        reaction.refill = (changed || addedRemoved) && rows.roleOrDeadRow;
        break;
    default:
        break;
    }
    return reaction;
}
