/*
 * Shows the attributes of a class view as a tree and builds it one level at a time. A row that can
 * open holds an empty placeholder child; expanding replaces it with rows for the nested view's
 * attributes, and collapsing drops those and puts a placeholder back. Cell contents, editing rules
 * and drop commands come from rows_, which in turn drives this list through its host interface,
 * while the shown view and the menus come from owner_. Rows find their attribute by item handle,
 * so one attribute may stand in several rows, and deleting or redrawing has to reach them all.
 */
#include "forms/classviewform/classviewtreelist.h"

#include "classstore/vxclassstore.h"
#include "shell/itemref.h"
#include "shell/iuidialogs.h"
#include "shell/librarydocument.h"
#include "viewsunits/csclassview.h"
#include "viewsunits/csclassviewattribute.h"

#include <QDropEvent>
#include <QTimer>

#include <algorithm>
#include <vector>

CClassViewTreeList::CClassViewTreeList(const FormContext& context, IClassViewListOwner& owner, QWidget* parent)
    : CTreeList(parent), context_(context), owner_(owner), rows_(*this)
{
    SetRowSource(&rows_);
    SetTreeMode(true);
    SetImageIndent(true);
    // Qt delivers the drag and drop events of a scroll area to its viewport, so the filter has to
    // sit there for eventFilter to record the pointer.
    viewport()->installEventFilter(this);
}

CClassViewTreeList::~CClassViewTreeList()
{
    // rows_ is a member and is destroyed before the CTreeList base, so the base must let go of it
    // here or it would keep a dangling row source.
    SetRowSource(nullptr);
}

CVXClassStore* CClassViewTreeList::Store() const
{
    return &context_.document.GetClassStore();
}

// Adds to what is already under the parent and clears nothing, so a caller that refills a row
// deletes its old children first, as OnExpandItem does.
void CClassViewTreeList::AddAttributeRows(CTreeItem* parent, const CCSClassView& view)
{
    std::vector<CCSClassViewAttribute*> attributes;
    view.GetAttributes(attributes);
    for (const CCSClassViewAttribute* attribute : attributes) {
        TreeItemData data = rows_.DataOf(*attribute);
        CTreeItem* item = parent != nullptr ? InsertItem(parent, {}, 0, std::move(data))
                                            : InsertRootItem({}, 0, std::move(data));
        // The nested view is not read until the row opens. Filling one level per expansion also
        // keeps a view that refers back to itself from recursing without end.
        if (ClassViewRows::ExpandableView(*attribute) != nullptr) AddPlaceholder(*item);
    }
}

void CClassViewTreeList::FillRows()
{
    if (const CCSClassView* view = owner_.ShownClassView()) AddAttributeRows(nullptr, *view);
}

// The attribute is created in the store before the dialog opens, because the request needs its
// handle; the row is made last, from the attribute's final state.
CTreeItem* CClassViewTreeList::InsertAttribute(CTreeItem* row, bool withDialog, bool after)
{
    CCSClassViewAttribute* attribute = rows_.AddAttribute(row, after);
    if (attribute == nullptr) return nullptr;
    if (withDialog) {
        CVXClassStore& store = *Store();
        CCSClassView* view = attribute->GetClassView();
        const CCSClassViewAttribute* anchor = row != nullptr ? rows_.AttributeOf(*row) : nullptr;
        ItemDialogRequest request;
        request.kind = ItemClassViewAttribute;
        request.item = store.HandleOf(*attribute);
        request.parent = this;
        request.owner = store.HandleOf(*view);
        if (anchor != nullptr) request.anchor = store.HandleOf(*anchor);
        request.newAttribute = true;
        if (!context_.dialogs.RunItemDialog(request).accepted) {
            // No row exists yet at this point, so removing the attribute from its view undoes the
            // whole insertion.
            view->DeleteAttribute(attribute);
            return nullptr;
        }
    }
    return InsertRowFor(row, *attribute);
}

CTreeItem* CClassViewTreeList::InsertRowFor(CTreeItem* anchor, CCSClassViewAttribute& attribute)
{
    const CCSClassView* view = attribute.GetClassView();
    if (view == nullptr) return nullptr;
    // The index in the view doubles as the index among the sibling rows: a new attribute at index
    // 2 becomes the third row under the anchor's parent, or the third top-level row when the
    // anchor is null or has no parent. This holds while the siblings are one row per attribute in
    // view order.
    const int index = static_cast<int>(view->IndexOfAttribute(&attribute));
    CTreeItem* parent = anchor != nullptr ? anchor->parent : nullptr;
    CTreeItem* item = parent != nullptr ? InsertChildAt(parent, {}, 0, rows_.DataOf(attribute), index)
                                        : InsertRootAt({}, 0, rows_.DataOf(attribute), index);
    if (item != nullptr && ClassViewRows::ExpandableView(attribute) != nullptr) AddPlaceholder(*item);
    return item;
}

std::vector<CTreeItem*> CClassViewTreeList::RowsShowing(const ItemHandle& attribute) const
{
    std::vector<CTreeItem*> rows = VisibleRows();
    std::erase_if(rows, [&attribute](const CTreeItem* row) {
        const ItemHandle* handle = std::get_if<ItemHandle>(&row->data);
        return handle == nullptr || !(*handle == attribute);
    });
    return rows;
}

// One at a time: a row deleted takes its subtree, rows showing the same
// attribute below it included.
void CClassViewTreeList::DeleteRowsShowing(const ItemHandle& attribute)
{
    for (std::vector<CTreeItem*> rows = RowsShowing(attribute); !rows.empty(); rows = RowsShowing(attribute)) {
        // A failed deletion ends the loop, since the next search would find the same row again and
        // never finish.
        if (!DeleteTreeItem(rows.front())) return;
    }
}

void CClassViewTreeList::RedrawRowsShowing(const ItemHandle& attribute)
{
    for (const CTreeItem* row : VisibleRows()) {
        const ItemHandle* handle = std::get_if<ItemHandle>(&row->data);
        if (handle == nullptr || *handle == attribute) RedrawItem(row);
    }
}

void CClassViewTreeList::OnExpandItem(CTreeItem* item)
{
    // The placeholder, or any older children, must go before the real rows come in. If the
    // attribute no longer leads to a view, the row is left without children.
    DeleteChildren(item);
    const CCSClassViewAttribute* attribute = rows_.AttributeOf(*item);
    const CCSClassView* view = attribute != nullptr ? ClassViewRows::ExpandableView(*attribute) : nullptr;
    if (view != nullptr) AddAttributeRows(item, *view);
}

void CClassViewTreeList::OnCollapseItem(CTreeItem* item)
{
    // Dropping the children makes the next expansion read the view afresh. AddPlaceholder skips a
    // row still marked expanded, so that flag has to be cleared by the time this hook runs.
    DeleteChildren(item);
    AddPlaceholder(*item);
}

void CClassViewTreeList::OnItemContextMenu(CTreeItem*)
{
    owner_.ShowRowMenu();
}

void CClassViewTreeList::OnHeaderContextMenu()
{
    owner_.ShowColumnMenu();
}

void CClassViewTreeList::BeginEdit(CTreeItem* item, int columnId, const QRect& cellRect)
{
    if (item == nullptr) return;
    const ClassViewCellEditor editor = rows_.EditorFor(*item, columnId);
    switch (editor.kind) {
    case ClassViewCellEditor::Kind::EditBox: ShowInPlaceEdit(cellRect, editor.initialText); break;
    case ClassViewCellEditor::Kind::EditCombo:
        ShowInPlaceCombo(cellRect, editor.choices, true, editor.initialText);
        break;
    case ClassViewCellEditor::Kind::DropList:
        ShowInPlaceCombo(cellRect, editor.choices, false, editor.initialText);
        break;
    case ClassViewCellEditor::Kind::None: break;
    }
}

void CClassViewTreeList::CollapseAndClear(CTreeItem& row)
{
    Collapse(&row);
    // OnCollapseItem puts a placeholder into a closing row, so this deletion comes after the
    // collapse to leave the row with no child at all.
    DeleteChildren(&row);
}

void CClassViewTreeList::AddPlaceholder(CTreeItem& row)
{
    // The check for children keeps a second placeholder from being added when this is called
    // twice.
    if (!row.expanded && !row.HasChildren()) InsertItem(&row, {}, 0, {});
}

bool CClassViewTreeList::HasRow(const CTreeItem* row) const
{
    if (row == nullptr) return false;
    const std::vector<CTreeItem*> rows = VisibleRows();
    // Compares addresses without reading through row, so a pointer kept from before a deletion can
    // be asked about.
    return std::find(rows.begin(), rows.end(), row) != rows.end();
}

void CClassViewTreeList::SendAttributeRemoved(CCSClassViewAttribute& attribute)
{
    context_.document.UpdateViewsItemsAddedRemoved(ItemClassViewAttribute, ItemPtr{&attribute}, nullptr);
}

void CClassViewTreeList::RunAfterEdit(std::function<void()> step)
{
    // A zero timer runs the step once control is back in the event loop, after the current edit
    // handling has unwound. With this as its context, the step is dropped if the list is destroyed
    // first.
    QTimer::singleShot(0, this, std::move(step));
}

std::optional<ItemHandle> CClassViewTreeList::ChooseClassView()
{
    return context_.dialogs.ChooseItem(ChooseItemKind::TopLevelClassView, L"", this);
}

std::optional<ItemHandle> CClassViewTreeList::ChooseEnumeration()
{
    return context_.dialogs.ChooseItem(ChooseItemKind::Enumeration, L"", this);
}

std::optional<std::wstring> CClassViewTreeList::ChooseQuantityType(const std::wstring& preset)
{
    return context_.dialogs.ChooseQuantityType(preset, this);
}

bool CClassViewTreeList::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (watched == viewport() && (type == QEvent::DragEnter || type == QEvent::DragMove || type == QEvent::Drop)) {
        // Qt's drag enter and drag move events derive from QDropEvent, so the cast fits all three
        // types. The point is in viewport coordinates, and returning false lets the viewport still
        // handle the event.
        dragPoint_ = static_cast<QDropEvent*>(event)->position().toPoint();
        return false;
    }
    return CTreeList::eventFilter(watched, event);
}
