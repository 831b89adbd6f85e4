/*
 * Inserts attributes and nodes at the form's selected row and takes them back when they cannot be
 * completed. Inserting beside a row goes through the list, which makes the row and its attribute
 * together. Inserting below a node uses the same way when the node has rows, and otherwise adds to
 * the model first and makes the row last. MakeNode names a new attribute and gives it a view to
 * lead to; its callers delete the attribute when it fails.
 */
#include "forms/classviewform/classviewform.h"

#include "classstore/editrefusal.h"
#include "classstore/itemedittexts.h"
#include "classstore/vxclassstore.h"
#include "shell/iuidialogs.h"
#include "viewsunits/csclassview.h"
#include "viewsunits/csclassviewattribute.h"

void CClassViewForm::InsertAttributeNextTo(bool after)
{
    if (CTreeItem* made = list_->InsertAttribute(list_->GetSelectedTreeItem(), true, after)) {
        list_->SelectTreeItem(made);
    }
}

void CClassViewForm::InsertNodeNextTo(bool after)
{
    // The dialog runs before anything is made, so cancelling leaves nothing to undo.
    const std::optional<ClassViewNodeChoice> choice = Context().dialogs.RunClassViewNodeDialog(ShownHandle(), this);
    if (!choice) return;
    CTreeItem* made = list_->InsertAttribute(list_->GetSelectedTreeItem(), false, after);
    if (made == nullptr) return;
    CCSClassViewAttribute* attribute = list_->Rows().AttributeOf(*made);
    if (attribute == nullptr || !MakeNode(*attribute, *choice)) {
        // The row goes before its attribute, so that no row is left holding the handle of a
        // deleted attribute.
        list_->DeleteTreeItem(made);
        if (attribute != nullptr) attribute->GetClassView()->DeleteAttribute(attribute);
        return;
    }
    list_->SelectTreeItem(made);
    // This can be asked only after MakeNode, which gives the attribute the view it leads to.
    if (ClassViewRows::ExpandableView(*attribute) != nullptr) list_->InsertItem(made, {}, 0, {});
}

void CClassViewForm::InsertBelowNode(bool node)
{
    CTreeItem* row = list_->GetSelectedTreeItem();
    // The flag is turned round: inserting a plain attribute asks for attributeOnly, inserting a
    // node does not.
    if (row == nullptr || BelowNodeTarget(Selection(), !node) == nullptr) return;
    if (!row->expanded) list_->Expand(row, true);
    if (row->HasChildren()) {
        // Both insert methods work from the selected row, so the first child is selected and the
        // new row put before it, which makes it the new first child.
        list_->SelectTreeItem(row->children.front().get());
        if (node) {
            InsertNodeNextTo(false);
        } else {
            InsertAttributeNextTo(false);
        }
        return;
    }
    std::optional<ClassViewNodeChoice> choice;
    if (node) {
        choice = Context().dialogs.RunClassViewNodeDialog(ShownHandle(), this);
        if (!choice) return;
    }
    const CCSClassViewAttribute* nodeAttribute = list_->Rows().AttributeOf(*row);
    CCSClassView* referenced = nodeAttribute != nullptr ? nodeAttribute->GetReferencedClassView() : nullptr;
    if (referenced == nullptr) return;
    // The attribute is in the view from here on, before the item dialog or MakeNode has run, so
    // each way out that does not keep it must delete it. No row exists yet, so only the model
    // needs undoing.
    CCSClassViewAttribute* attribute = referenced->AddAttribute(nullptr, false, nullptr);
    if (attribute == nullptr) {
        ShowRefusal();
        return;
    }
    bool kept = false;
    if (node) {
        kept = MakeNode(*attribute, *choice);
    } else {
        ItemDialogRequest request;
        request.kind = ItemClassViewAttribute;
        request.item = Store().HandleOf(*attribute);
        request.owner = Store().HandleOf(*referenced);
        request.newAttribute = true;
        request.parent = this;
        kept = Context().dialogs.RunItemDialog(request).accepted;
    }
    if (!kept) {
        referenced->DeleteAttribute(attribute);
        return;
    }
    list_->SelectTreeItem(InsertFirstChild(*row, *attribute));
    // A node already has its name from the dialog, so only a plain attribute goes on to cell
    // editing; the row is selected first because the edit starts at the current cell.
    if (!node) static_cast<CTreeList*>(list_)->EditCurrentCell();
}

// On false the refusal has been shown, but the name may already be set: the caller has to discard
// the attribute, not reuse it.
bool CClassViewForm::MakeNode(CCSClassViewAttribute& attribute, const ClassViewNodeChoice& choice)
{
    const CCSClassViewAttribute* namesake = attribute.GetClassView()->FindAttribute(choice.name.c_str());
    // The search covers the view that already holds the new attribute, so finding that attribute
    // itself is no clash.
    if (namesake != nullptr && namesake != &attribute) {
        AllowRefusal(
            RefuseEdit(E_INVALIDARG, kItemNameTaken, ItemKindWithArticle(ItemClassViewAttribute), choice.name));
        ShowRefusal();
        return false;
    }
    if (attribute.SetName(choice.name.c_str()) == EditResult::Refused) {
        ShowRefusal();
        return false;
    }
    // A chosen class view name makes the node refer to that view; an empty one has the store
    // create a new view for the node.
    const bool led = !choice.classViewName.empty()
                         ? attribute.SetClassViewName(choice.classViewName.c_str()) != EditResult::Refused
                         : Store().NewNodeClassView(attribute) != nullptr;
    if (!led) ShowRefusal();
    return led;
}

// The node had no rows to insert before: the row goes under it as its only
// child, and the node shows it.
CTreeItem* CClassViewForm::InsertFirstChild(CTreeItem& node, CCSClassViewAttribute& attribute)
{
    CTreeItem* made = list_->InsertChildAt(&node, {}, 0, list_->Rows().DataOf(attribute), 0);
    if (!node.expanded) list_->Expand(&node, false);
    return made;
}
