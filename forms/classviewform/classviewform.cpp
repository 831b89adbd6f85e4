/*
 * Ties a class view's list to its form: picks the link class, fills the rows and keeps the title
 * in step. SetItem works out the link class, lets the base take the item, then applies the class
 * through SetLinkClass, which records it in the view and retitles the frame. The list reaches back
 * through the owner methods, and the commands read the present state through Selection.
 */
#include "forms/classviewform/classviewform.h"

#include "classstore/vxclassstore.h"
#include "forms/classviewform/classviewlinkclass.h"
#include "globalinclude/textref.h"
#include "viewsunits/csclassview.h"

#include <QItemSelectionModel>

CClassViewForm::CClassViewForm(const FormContext& context, QWidget* parent)
    : CItemForm(context, ItemClassView, parent), list_(new CClassViewTreeList(context, *this, this))
{
    AddClassViewCommands();
    AddEditCommands();
    AddOpenCommands();
    AddListCommands();
    // Queued: the list makes its cell current after the view's index moved.
    connect(list_->selectionModel(), &QItemSelectionModel::currentChanged, this, [this] { UpdateStatusText(); },
            Qt::QueuedConnection);
}

// The caption the base gives is the plain name, which printed pages keep;
// the frame's then says what may be edited and whose links show.
void CClassViewForm::SetItem(const ItemHandle& item)
{
    // The kind is tested first because the cast below relies on it; an item that does not resolve
    // leaves linkClass_ as it was.
    CCSBase* shown = item.kind == ItemClassView ? Store().Resolve(item).item : nullptr;
    if (shown != nullptr) linkClass_ = GetLinkClassName(static_cast<CCSClassView&>(*shown));
    CItemForm::SetItem(item);
    SetLinkClass(linkClass_, false);
}

ClassViewSelection CClassViewForm::Selection() const
{
    return {ShownClassView(), SelectedAttribute(), list_->GetCurrentColumnId()};
}

CCSClassViewAttribute* CClassViewForm::SelectedAttribute() const
{
    const CTreeItem* row = list_->GetSelectedTreeItem();
    return row != nullptr ? list_->Rows().AttributeOf(*row) : nullptr;
}

std::wstring CClassViewForm::Title() const
{
    const CCSClassView* view = ShownClassView();
    return view != nullptr ? std::wstring(TextRef(view->GetName()).view()) : std::wstring();
}

void CClassViewForm::Fill()
{
    if (ShownClassView() == nullptr) return;
    list_->FillRows();
    list_->SyncFixedColumn();
}

CCSClassView* CClassViewForm::ShownClassView() const
{
    return ShownItem<CCSClassView>();
}

void CClassViewForm::RefreshLinkClass(CCSClassView& view)
{
    SetLinkClass(GetLinkClassName(view), true);
}

void CClassViewForm::SetLinkClass(const std::wstring& name, bool redraw)
{
    CCSClassView* view = ShownClassView();
    if (view == nullptr) return;
    // Writes to the view only when the name differs. SetItem passes linkClass_ itself as the name,
    // so the assignment below may be to itself, which changes nothing.
    if (view->GetLinkClassName() != name) view->SetLinkClassName(name);
    linkClass_ = name;
    Retitle(ClassViewFormTitle(*view, name));
    if (redraw) list_->viewport()->update();
}

void CClassViewForm::ShowRowMenu()
{
    ShowContextMenu(kClassViewRowMenu);
}

CItemForm* CreateClassViewForm(const FormContext& context)
{
    return new CClassViewForm(context);
}
