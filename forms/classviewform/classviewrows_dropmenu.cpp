/*
 * Runs the drop menu's commands for a composite view attribute dropped on the list. RememberDrop
 * stores the row and the handle, and DropRow and DroppedComposite check them again at each use,
 * because the menu acts later than the drop. The synchronize commands write the dropped
 * attribute's type, link or both into the remembered row's attribute. The insert commands first
 * add an attribute beside the current row and then synchronize it completely.
 */
#include "forms/classviewform/classviewrows.h"

#include "classstore/vxclassstore.h"
#include "forms/treeitem.h"
#include "globalinclude/textref.h"
#include "globalinclude/userprompt.h"
#include "globalinclude/userpromptregistry.h"
#include "objectmodel/omcompositeview.h"
#include "viewsunits/csclassview.h"
#include "viewsunits/csclassviewattribute.h"
#include "viewsunits/csclassviewbinding.h"
#include "viewsunits/cscompositeview.h"
#include "viewsunits/cscompositeviewattribute.h"

#include <vector>

namespace {

constexpr wchar_t kCvNewBindingCaption[] = L"New Composite View Binding";
constexpr wchar_t kCvNewBindingQuestion[] =
    L"This Class View is already bound to a different Composite View.\n"
    L"Are you sure that you wish to create an additional binding to this Composite View?";

// The top view already has bindings: the user confirms another one.
bool CvConfirmAdditionalBinding(CCSClassView& topView)
{
    // Any existing binding of the top view leads to the question; without one the first binding is
    // made silently. Any answer but OK counts as no.
    std::vector<CCSClassViewBinding*> bindings;
    topView.GetBindings(bindings);
    if (bindings.empty()) return true;
    const PromptMessage question{kCvNewBindingQuestion, kCvNewBindingCaption, PromptIcon::Question,
                                 PromptButtons::OkCancel};
    return UserPromptRegistry::Current().Ask(question) == PromptAnswer::Ok;
}

} // namespace

void ClassViewRows::RememberDrop(CTreeItem* row, const ItemHandle& compositeAttribute)
{
    // The row is a bare pointer that the list may delete, so it is to be read through DropRow,
    // never directly.
    dropRow_ = row;
    droppedComposite_ = compositeAttribute;
}

CCSCompositeViewAttribute* ClassViewRows::DroppedComposite() const
{
    const CVXClassStore* store = host_.Store();
    // The kind test comes before the lookup because the result is cast to this type unchecked.
    if (store == nullptr || droppedComposite_.kind != ItemCompositeViewAttribute) return nullptr;
    return static_cast<CCSCompositeViewAttribute*>(store->Resolve(droppedComposite_).item);
}

CTreeItem* ClassViewRows::DropRow() const
{
    // The list is asked whether it still holds this address before anyone dereferences it; a
    // vanished row counts as none.
    return dropRow_ != nullptr && host_.HasRow(dropRow_) ? dropRow_ : nullptr;
}

bool ClassViewRows::DropMenuEnabled(Cmd id)
{
    CTreeItem* row = DropRow();
    switch (id) {
    case Cmd::DropSynchronizeTypeClassView:
    case Cmd::DropSynchronizeLink:
    case Cmd::DropSynchronizeAllClassView:
        return row != nullptr && AttributeOf(*row) != nullptr && DroppedComposite() != nullptr;
    case Cmd::DropInsertItemBefore:
    case Cmd::DropInsertItemAfter:
        // Insertion goes by the list's current row, not by the remembered one, so it is also
        // possible after a drop below the rows.
        return DroppedComposite() != nullptr &&
               MayInsertAttribute(host_.CurrentRow(), id == Cmd::DropInsertItemAfter);
    case Cmd::DropCancel: return true;
    default: return false;
    }
}

void ClassViewRows::RunDropCommand(Cmd id)
{
    if (!DropMenuEnabled(id)) return;
    if (id == Cmd::DropInsertItemBefore || id == Cmd::DropInsertItemAfter) {
        InsertForDrop(id == Cmd::DropInsertItemAfter);
        return;
    }
    CTreeItem* row = DropRow();
    CCSClassViewAttribute* target = row != nullptr ? AttributeOf(*row) : nullptr;
    const CCSCompositeViewAttribute* dropped = DroppedComposite();
    // SynchronizeLink uses the target's view without a test of its own and depends on this one.
    if (target == nullptr || dropped == nullptr || target->GetClassView() == nullptr) return;
    switch (id) {
    case Cmd::DropSynchronizeTypeClassView: SynchronizeType(*row, *target, *dropped); break;
    case Cmd::DropSynchronizeLink: SynchronizeLink(*row, *target, *dropped); break;
    case Cmd::DropSynchronizeAllClassView: SynchronizeAll(*row, *target, *dropped); break;
    default: break;
    }
}

void ClassViewRows::SynchronizeType(CTreeItem& row, CCSClassViewAttribute& target,
                                    const CCSCompositeViewAttribute& dropped)
{
    if (!target.AllDefinitionsEditable()) return;
    const AttributeType type = dropped.GetDataType();
    // This is read before the type changes, since afterwards the attribute may no longer refer to
    // the view whose attributes the child rows show.
    const bool wasExpandable = ExpandableView(target) != nullptr;
    if (type == AttributeTypeEnumeration) {
        if (wasExpandable) host_.CollapseAndClear(row);
        AllowRefusal(target.SetDataType(AttributeTypeEnumeration));
        const COMCompositeViewAttribute* primary = dropped.GetPrimaryDefinition();
        // Without a primary definition a null name is passed.
        AllowRefusal(target.SetEnumName(primary != nullptr ? primary->EnumName.c_str() : nullptr));
    } else if (type != AttributeTypeObject && type != target.GetDataType()) {
        // A dropped object type leaves the target's type as it is. An equal type is skipped as
        // well, so Real on Real does not bring the quantity type along here; SynchronizeAll writes
        // that itself.
        if (wasExpandable) host_.CollapseAndClear(row);
        AllowRefusal(target.SetDataType(type));
        if (type == AttributeTypeReal) AllowRefusal(target.SetQuantityType(dropped.GetQuantityType()));
    }
    host_.RedrawRow(row);
}

void ClassViewRows::SynchronizeLink(CTreeItem& row, CCSClassViewAttribute& target,
                                    const CCSCompositeViewAttribute& dropped)
{
    CCSCompositeView* composite = dropped.GetCompositeView();
    CCSClassView* view = target.GetClassView();
    CCSClassView* topView = view->GetTopParentView();
    if (composite == nullptr || topView == nullptr) return;
    // The binding is looked up in the view that owns the target, which may be nested, whereas new
    // bindings are created from the top view. Hence the second lookup after
    // CreateNodeViewBindings, which may still find none.
    CCSClassViewBinding* binding = view->FindBinding(*composite);
    if (binding == nullptr) {
        // Cancelling gives up the link only; a type that SynchronizeAll has already written stays.
        if (!CvConfirmAdditionalBinding(*topView)) {
            host_.RedrawRow(row);
            return;
        }
        topView->CreateNodeViewBindings(*composite);
        binding = view->FindBinding(*composite);
        const COMCompositeView* primary = composite->GetPrimaryDefinition();
        // The Link column switches to the composite view's class only when a binding was just
        // created, not when one was found.
        if (binding != nullptr && primary != nullptr) host_.SetLinkClass(std::wstring(primary->ClassName.view()));
    }
    // An unnamed attribute has nothing a mapping could name.
    if (binding != nullptr && !TextRef(target.GetName()).view().empty()) {
        AllowRefusal(binding->SetMapping(target.GetName(), dropped.GetName()));
    }
    host_.RedrawRow(row);
}

void ClassViewRows::SynchronizeAll(CTreeItem& row, CCSClassViewAttribute& target,
                                   const CCSCompositeViewAttribute& dropped)
{
    if (!target.AllDefinitionsEditable()) return;
    // Name and description only fill gaps, while the multiplicity is overwritten. The name must
    // come before SynchronizeLink, which maps by name and skips an unnamed target.
    if (TextRef(target.GetName()).view().empty()) AllowRefusal(target.SetName(dropped.GetName()));
    AllowRefusal(target.SetMultiplicity(dropped.GetMultiplicity()));
    if (TextRef(target.GetDescription()).view().empty()) AllowRefusal(target.SetDescription(dropped.GetDescription()));
    // This serves a target that is already Real, which SynchronizeType leaves alone. For a String
    // target SynchronizeType changes the type and then writes the quantity type again.
    if (dropped.GetDataType() == AttributeTypeReal) AllowRefusal(target.SetQuantityType(dropped.GetQuantityType()));
    SynchronizeType(row, target, dropped);
    SynchronizeLink(row, target, dropped);
}

void ClassViewRows::InsertForDrop(bool after)
{
    CTreeItem* current = host_.CurrentRow();
    CCSClassViewAttribute* added = AddAttribute(current, after);
    if (added == nullptr) return;
    CTreeItem* row = host_.InsertRowFor(current, *added);
    const CCSCompositeViewAttribute* dropped = DroppedComposite();
    if (row == nullptr || dropped == nullptr) return;
    host_.SelectRow(*row);
    // The remembered row becomes the new one, so the drop now refers to the attribute that was
    // made for it.
    dropRow_ = row;
    // The new attribute has no name or description yet, so it takes both from the dropped one.
    SynchronizeAll(*row, *added, *dropped);
}
