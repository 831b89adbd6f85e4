/*
 * Carries out the composite view form's longer commands and answers update hints from the rest of
 * the program. Insert and Move change the view first and then bring the row list into line, so a
 * refused change leaves the rows as they were. OnHint goes the other way: depending on what
 * changed it closes the form, refills the list, or deletes, redraws or highlights single rows.
 */
#include "forms/compositeform/compositeviewform.h"

#include "classstore/csclass.h"
#include "classstore/editresult.h"
#include "classstore/vxclassstore.h"
#include "forms/compositeform/compositeviewrows.h"
#include "forms/compositeform/compositeviewrowtexts.h"
#include "forms/compositeform/compositeviewtreelist.h"
#include "forms/treeitem.h"
#include "globalinclude/locationobject.h"
#include "globalinclude/stringhelpers.h"
#include "globalinclude/stringpairmap.h"
#include "globalinclude/textref.h"
#include "shell/imainframeservices.h"
#include "shell/iuidialogs.h"
#include "shell/updatehint.h"
#include "viewsunits/cscompositeview.h"
#include "viewsunits/cscompositeviewattribute.h"
#include "viewsunits/csenumeration.h"

#include <cstddef>
#include <variant>
#include <vector>

void CCompositeViewForm::InsertWithDialog(const CTreeItem* anchor, bool after)
{
    CompositeViewRows& rows = list_->Rows();
    // The attribute is created before the dialog opens, because the request refers to it by
    // handle; that is why Cancel has to delete it again.
    CCSCompositeViewAttribute* created = rows.CreateAttribute(anchor, after);
    if (created == nullptr) return;
    ItemDialogRequest request;
    request.kind = ItemCompositeViewAttribute;
    request.item = rows.HandleOf(*created);
    request.owner = ShownHandle();
    if (const CCSCompositeViewAttribute* position = anchor != nullptr ? rows.AttributeOf(*anchor) : nullptr) {
        request.anchor = rows.HandleOf(*position);
    }
    request.newAttribute = true;
    request.parent = this;
    const bool accepted = Dialogs().RunItemDialog(request).accepted;
    // The dialog may have closed the store's items; the attribute is looked up again.
    created = static_cast<CCSCompositeViewAttribute*>(Store().Resolve(request.item).item);
    CCSCompositeView* view = View();
    // If either is gone after the dialog, there is nothing left to delete or to show.
    if (created == nullptr || view == nullptr) return;
    if (!accepted) {
        view->DeleteAttribute(created);
        return;
    }
    std::size_t index = 0;
    if (!view->IndexOfAttribute(created, index)) return;
    // The row takes the attribute's index in the view: an attribute that became the third gets
    // root index 2. One the view does not list gets no row.
    CTreeItem* row = list_->InsertRootAt({}, 0, request.item, static_cast<int>(index));
    list_->SelectTreeItem(row);
}

void CCompositeViewForm::Move(bool up)
{
    CCSCompositeView* view = View();
    CTreeItem* row = SelectedRow();
    if (view == nullptr || row == nullptr) return;
    const CCSCompositeViewAttribute* attribute = list_->Rows().AttributeOf(*row);
    // The view may refuse the move; returning here sends no hint and leaves the rows in place.
    if (!(up ? view->MoveAttributeUp(attribute) : view->MoveAttributeDown(attribute))) return;
    SendItemChanged(ItemCompositeView, view);
    const auto& roots = list_->Roots();
    std::size_t index = 0;
    while (index < roots.size() && roots[index].get() != row) ++index;
    // Moving up from index 0 wraps this unsigned value round to the largest one, and the test
    // below returns before it is used. With three rows, moving down from index 2 gives 3 and
    // returns as well.
    const std::size_t other = up ? index - 1 : index + 1;
    if (index == roots.size() || (up && index == 0) || other >= roots.size()) return;
    list_->SwapItems(row, roots[other].get());
    list_->SelectTreeItem(row);
}

// Opens the class of the view's primary definition, unless the type column is current and the
// attribute is an enumeration or an object; then the type cell names what to open. A string
// attribute, for example, leads to the primary class from any column.
void CCompositeViewForm::OpenClass()
{
    const CCSCompositeView* view = View();
    const CCSCompositeViewAttribute* attribute = Selected();
    const COMCompositeView* primary = view != nullptr ? view->GetPrimaryDefinition() : nullptr;
    if (attribute == nullptr || primary == nullptr) return;
    IMainFrameServices& services = Context().services;
    std::wstring name(TextRef(primary->ClassName).view());
    if (list_->GetCurrentColumnId() == kCompositeType) {
        const AttributeType type = attribute->GetDataType();
        if (type == AttributeTypeEnumeration) {
            // An enumeration opens its own form and nothing else, even when a
            // class has the same name.
            const std::wstring enumeration = CompositeCellText(*attribute, kCompositeType);
            if (CCSEnumeration* found = Store().FindItem<CCSEnumeration>(enumeration.c_str())) {
                services.ShowItemProperties(ItemEnumerationOption, found);
            }
            return;
        }
        if (type == AttributeTypeObject) name = CompositeCellText(*attribute, kCompositeType);
    }
    CCSClass* found = name.empty() ? nullptr : Store().FindClass(name.c_str());
    if (found == nullptr) return;
    // The class is opened before the locate request goes out. Without a route there is no
    // attribute to point at, and the opened class is all that happens.
    services.ShowItemProperties(ItemAttribute, found);
    const wchar_t* route = attribute->GetRoute();
    if (IsEmptyText(route)) return;
    CLocationObject location;
    location.kind = ItemAttribute;
    location.constructName = TextRef(found->GetName()).view();
    location.subName = TextRef(route).view();
    services.LocateItem(ItemAttribute, location);
}

void CCompositeViewForm::EditCustomProperties()
{
    CCSCompositeViewAttribute* attribute = Selected();
    if (attribute == nullptr) return;
    StringPairMap properties;
    attribute->GetCustomProperties(properties);
    // The dialog gets a copy of the properties and is told to be read-only when the attribute
    // cannot be edited; nothing is written back unless it returns a map.
    const std::optional<StringPairMap> edited = Dialogs().EditCustomProperties(properties, !attribute->CanEdit(), this);
    if (!edited.has_value()) return;
    AllowRefusal(attribute->SetCustomProperties(*edited));
}

void CCompositeViewForm::OnHint(const UpdateHint& hint)
{
    if (hint.kind == ItemLibrary && hint.number == UpdateHint::ItemsAddedRemoved) {
        CloseForm();
        return;
    }
    if (hint.kind == ItemCompositeView) {
        CCSCompositeView* const* changed = std::get_if<CCSCompositeView*>(&hint.item);
        if (changed == nullptr) return;
        if (hint.number == UpdateHint::ItemsAddedRemoved) {
            if (*changed == View()) CloseForm();
            return;
        }
        if (hint.number != UpdateHint::ItemChanged) return;
        if (*changed == View()) Retitle();
        // Rows may show attributes of a view other than the shown one, so each row's owner is
        // compared with the changed view. One match is enough to refill, and returning at once
        // keeps the loop off roots that Refill may have replaced.
        for (const auto& root : list_->Roots()) {
            const CCSCompositeViewAttribute* attribute = list_->Rows().AttributeOf(*root);
            if (attribute != nullptr && attribute->GetCompositeView() == *changed) {
                Refill();
                return;
            }
        }
        return;
    }
    if (hint.kind != ItemCompositeViewAttribute) return;
    if (hint.number == UpdateHint::LocateItem) {
        if (hint.location.has_value()) OnLocate(*hint.location);
        return;
    }
    CCSCompositeViewAttribute* const* attribute = std::get_if<CCSCompositeViewAttribute*>(&hint.item);
    if (attribute == nullptr) return;
    if (hint.number == UpdateHint::ItemsAddedRemoved) {
        // This hint only takes rows away; a newly added attribute gets no row here.
        for (CTreeItem* row : list_->RowsOf(*attribute)) list_->DeleteTreeItem(row);
    } else if (hint.number == UpdateHint::ItemChanged) {
        for (const auto& root : list_->Roots()) {
            const CCSCompositeViewAttribute* shown = list_->Rows().AttributeOf(*root);
            // Rows whose attribute can no longer be found are redrawn too, which lets their cells
            // go blank.
            if (shown == nullptr || shown == *attribute) list_->RedrawItem(root.get());
        }
    }
}

void CCompositeViewForm::OnLocate(const CLocationObject& location)
{
    std::vector<CTreeItem*> matches;
    for (const auto& root : list_->Roots()) {
        const CCSCompositeViewAttribute* attribute = list_->Rows().AttributeOf(*root);
        if (attribute != nullptr && StringEqualNoCase(attribute->GetName(), location.subName.c_str())) {
            matches.push_back(root.get());
        }
    }
    // Matches are gathered first so that highlighting happens outside the walk over the roots.
    // Each row with the name is highlighted, not just the first.
    for (CTreeItem* row : matches) list_->HighlightTreeItem(row);
}
