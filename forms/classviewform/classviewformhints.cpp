/*
 * Keeps an open class view form in step with update hints, finds a row by a dotted name and writes
 * the status text. OnHint sorts hints by kind: library and class view hints can close, retitle or
 * refill the form, while attribute hints touch single rows or go on to Locate. Items are matched
 * to the form and its rows by store handle.
 */
#include "forms/classviewform/classviewform.h"

#include "classstore/vxclassstore.h"
#include "forms/itemform/dottednames.h"
#include "globalinclude/locationobject.h"
#include "globalinclude/textref.h"
#include "platform/nocase.h"
#include "shell/updatehint.h"
#include "viewsunits/csclassview.h"
#include "viewsunits/csclassviewattribute.h"

#include <functional>
#include <memory>
#include <vector>

void CClassViewForm::OnHint(const UpdateHint& hint)
{
    const bool removed = hint.number == UpdateHint::ItemsAddedRemoved;
    // A library coming or going closes the form without asking which library it was; other library
    // hints change nothing here.
    if (hint.kind == ItemLibrary) {
        if (removed) CloseForm();
        return;
    }
    if (hint.kind == ItemClassView) {
        // get_if yields null when the hint carries another type of item, and the pointer it finds
        // may itself be null, so both are tested before use.
        CCSClassView* const* view = std::get_if<CCSClassView*>(&hint.item);
        if (view == nullptr || *view == nullptr) return;
        const bool shown = Store().HandleOf(**view) == ShownHandle();
        if (removed) {
            if (shown) CloseForm();
        } else if (hint.number == UpdateHint::ItemChanged) {
            if (shown) Retitle();
            // Rows under an opened object attribute belong to another view than the shown one, so
            // a changed view can need a refill without a new title, or both.
            if (ShowsRowOwnedBy(**view)) Refill();
        }
        return;
    }
    if (hint.kind != ItemClassViewAttribute) return;
    // This is tested before the item is read, because a locate hint is served from its location
    // alone.
    if (hint.number == UpdateHint::LocateItem) {
        if (hint.location) Locate(*hint.location);
        return;
    }
    CCSClassViewAttribute* const* attribute = std::get_if<CCSClassViewAttribute*>(&hint.item);
    if (attribute == nullptr || *attribute == nullptr) return;
    const ItemHandle handle = Store().HandleOf(**attribute);
    if (removed) {
        list_->DeleteRowsShowing(handle);
    } else if (hint.number == UpdateHint::ItemChanged) {
        list_->RedrawRowsShowing(handle);
    }
}

bool CClassViewForm::ShowsRowOwnedBy(const CCSClassView& view) const
{
    ClassViewRows& rows = list_->Rows();
    // The lambda calls itself, so it needs a named std::function; its captures by reference hold
    // because it runs only within this call.
    const std::function<bool(const std::vector<std::unique_ptr<CTreeItem>>&)> anyOwned =
        [&](const std::vector<std::unique_ptr<CTreeItem>>& items) {
            for (const std::unique_ptr<CTreeItem>& item : items) {
                if (rows.OwnerViewOf(*item) == &view || anyOwned(item->children)) return true;
            }
            return false;
        };
    return anyOwned(list_->Roots());
}

// Each name is looked for from where the last one was found on; an object
// attribute found opens, so that the next name is looked for among its rows.
// The search ends on the row found last, or on the last row.
void CClassViewForm::Locate(const CLocationObject& location)
{
    ClassViewRows& rows = list_->Rows();
    std::size_t start = 0;
    CTreeItem* examined = nullptr;
    for (const std::wstring& name : SplitDottedNames(location.subName)) {
        // The rows are read again for each name, since Expand changes what is visible. With rows
        // Id, Order and Total, "Order.Item" finds Order at index 1, opens it and looks for Item
        // from index 2.
        const std::vector<CTreeItem*> shown = list_->VisibleRows();
        examined = shown.empty() ? nullptr : shown.back();
        for (std::size_t at = start; at < shown.size(); ++at) {
            const CCSClassViewAttribute* attribute = rows.AttributeOf(*shown[at]);
            if (attribute == nullptr || !vx::EqualNoCase(TextRef(attribute->GetName()).view(), name)) continue;
            examined = shown[at];
            if (attribute->GetDataType() == AttributeTypeObject) {
                list_->Expand(examined, true);
                start = at + 1;
            }
            break;
        }
    }
    if (examined != nullptr) list_->HighlightTreeItem(examined);
}

void CClassViewForm::UpdateStatusText()
{
    const CCSClassView* view = ShownClassView();
    if (view == nullptr) return;
    std::wstring path;
    list_->GetItemPath(path);
    // A view Order with the path Lines gives "Order::Lines".
    SetStatusText(std::wstring(TextRef(view->GetName()).view()) + L"::" + path);
}
