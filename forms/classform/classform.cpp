/*
 * Builds the class form's tree list, fills it from the shown class and keeps it in step with the
 * store. Edits made in the list go out through the hint sinks set in the constructor; hints arrive
 * in OnHint, which asks ReactToClassFormHint what is called for and carries it out. ShownItem is
 * asked again in each method and may give null, because the class can leave the store while the
 * form is open.
 */
#include "forms/classform/classform.h"

#include "classstore/csclass.h"
#include "classstore/csclassattribute.h"
#include "classstore/vxclassstore.h"
#include "forms/classform/classformhints.h"
#include "forms/classform/classformlocate.h"
#include "forms/classform/classformmenus.h"
#include "forms/classform/classtreelist.h"
#include "shell/updatehint.h"

#include <QItemSelectionModel>

#include <algorithm>
#include <functional>

CClassForm::CClassForm(const FormContext& context, QWidget* parent) : CItemForm(context, ItemClass, parent)
{
    list_ = new CClassTreeList(Store(), context.dialogs, this);
    list_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    list_->Rows().SetDialogParent(this);
    list_->SetHintSinks([this](std::int32_t kind, ItemPtr item) { SendItemChanged(kind, item); },
                        [this](std::int32_t kind, ItemPtr item) { SendAddedRemovedToAll(kind, item); });
    list_->SetItemMenuHandler([this](CTreeItem*) { ShowContextMenu(kClassFormRowMenu); });
    list_->SetHeaderMenuHandler([this] { ShowHeaderMenu(); });
    connect(list_->selectionModel(), &QItemSelectionModel::currentChanged, this, [this] { UpdateStatusPane(); });
    AddClassCommands();
}

CClassForm::~CClassForm() = default;

CItemForm* CreateClassForm(const FormContext& context)
{
    return new CClassForm(context);
}

CTreeList* CClassForm::List()
{
    return list_;
}

std::wstring CClassForm::Title() const
{
    const CCSClass* shown = ShownItem<CCSClass>();
    return shown != nullptr ? std::wstring(shown->GetName()) : std::wstring();
}

void CClassForm::Fill()
{
    // The handle is handed over before the lookup, so the list is told of it even when no class is
    // found and no rows follow.
    list_->SetShownClass(ShownHandle());
    const CCSClass* shown = ShownItem<CCSClass>();
    const CCSClass* found = shown != nullptr ? Store().FindClass(shown->GetName()) : nullptr;
    if (found == nullptr) return;
    // Painting is held off while the rows go in. The early return stands above this line, so the
    // list can't be left with its updates switched off.
    list_->setUpdatesEnabled(false);
    list_->AddClassAttributes(nullptr, *found);
    list_->setUpdatesEnabled(true);
}

ClassFormCell CClassForm::CurrentCell() const
{
    ClassFormCell cell;
    cell.shown = ShownItem<CCSClass>();
    const CTreeItem* row = list_->CurrentItem();
    // Kept apart from the attribute: a row without a live attribute gives row true and attribute
    // null, while no current row gives false and null. CheckConstruct depends on the difference.
    cell.row = row != nullptr;
    cell.attribute = row != nullptr ? list_->Rows().Attribute(row) : nullptr;
    cell.columnId = list_->GetCurrentColumnId();
    cell.sorted = list_->SortColumn() != -1;
    return cell;
}

std::wstring CClassForm::StatusText() const
{
    std::wstring path;
    list_->GetItemPath(path);
    return ClassFormStatusText(Title(), path);
}

void CClassForm::UpdateStatusPane()
{
    SetStatusText(StatusText());
}

void CClassForm::OnHint(const UpdateHint& hint)
{
    CCSClass* shown = ShownItem<CCSClass>();
    // The class left the store before its removal was told.
    if (shown == nullptr && hint.number == UpdateHint::ItemsAddedRemoved) {
        CloseForm();
        return;
    }
    // The rows are summarised as they stand before the hint is acted on.
    const ClassFormHintReaction reaction =
        ReactToClassFormHint(hint, shown, SummariseClassFormRows(Store(), AllItems()));
    if (reaction.close) {
        CloseForm();
        return;
    }
    if (reaction.retitle) Retitle();
    // Refilling comes before removing and locating, so that both work on the new rows rather than
    // on ones about to be replaced.
    if (reaction.refill) Refill();
    // Two nulls are possible: get_if gives null when the hint carries another type of item, and
    // the attribute pointer inside may itself be null. Both are tested before the dereference
    // below.
    CCSClassAttribute* const* attribute = std::get_if<CCSClassAttribute*>(&hint.item);
    if (reaction.redrawRows) list_->viewport()->update();
    if (reaction.removeRows && attribute != nullptr && *attribute != nullptr) {
        list_->RemoveRowsShowing(Store().HandleOf(**attribute));
    }
    if (reaction.locate && hint.location.has_value()) Locate(hint.location->subName);
}

void CClassForm::Locate(const std::wstring& route)
{
    const auto names = ClassFormLocateNames(route);
    if (!names.has_value()) return;
    CTreeItem* row = LocateClassFormRow(*list_, Store(), *names);
    if (row != nullptr) list_->HighlightTreeItem(row);
}

// Walks depth first, each parent before its children: roots A and D, with B and C under A, give A,
// B, C, D. The pointers hold only until rows are next removed or refilled.
std::vector<const CTreeItem*> CClassForm::AllItems() const
{
    std::vector<const CTreeItem*> items;
    const std::function<void(const CTreeItem&)> walk = [&](const CTreeItem& item) {
        items.push_back(&item);
        for (const auto& child : item.children) walk(*child);
    };
    for (const auto& root : list_->Roots()) walk(*root);
    return items;
}

// Compares addresses and never reads through item, so it may be asked about a row that has since
// been deleted. Null gives false.
bool CClassForm::HoldsItem(const CTreeItem* item) const
{
    const std::vector<const CTreeItem*> items = AllItems();
    return item != nullptr && std::find(items.begin(), items.end(), item) != items.end();
}

std::vector<CCSClassAttribute*> CClassForm::SelectedAttributes() const
{
    std::vector<CCSClassAttribute*> attributes;
    for (const CTreeItem* row : list_->SelectedRows()) attributes.push_back(list_->Rows().Attribute(row));
    return attributes;
}
