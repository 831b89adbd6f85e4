/*
 * Builds and maintains the tree of attribute rows for a class, where a row whose attribute leads
 * to a class holds one placeholder child until it is expanded. Expanding puts that class's
 * attributes in place of the placeholder, and collapsing frees them and puts the placeholder back,
 * so a pointer to a row below must not be kept across a collapse. Rows carry item handles, which
 * is how searches, removals and resets find an attribute that shows in several places. Cell
 * contents are asked of rows_, which calls back through the host methods; its hints go on to the
 * form's sinks.
 */
#include "forms/classform/classtreelist.h"

#include "classstore/csclass.h"
#include "classstore/csclassattribute.h"
#include "classstore/vxclassstore.h"
#include "platform/prefetch.h"

#include <QTimer>

#include <algorithm>
#include <atomic>

namespace {

std::uint64_t NextClassListId()
{
    // Counts up before returning, so the first list gets 1 and the second 2; the atomic keeps the
    // ids distinct when lists are made on different threads.
    static std::atomic<std::uint64_t> last{0};
    return ++last;
}

// Depth first, a parent before its children. The item itself is not compared, so a caller starting
// at a root has to test the root first, as ItemsShowing does.
void ClassCollectShowing(const CTreeItem& item, const ItemHandle& handle, std::vector<CTreeItem*>& out)
{
    for (const auto& child : item.children) {
        const auto* data = std::get_if<ItemHandle>(&child->data);
        if (data != nullptr && *data == handle) out.push_back(child.get());
        ClassCollectShowing(*child, handle, out);
    }
}

} // namespace

// rows_ is declared before listId_, so ClassRows receives this host before the id is set and must
// not ask for it while being constructed.
CClassTreeList::CClassTreeList(CVXClassStore& store, IUiDialogs& dialogs, QWidget* parent)
    : CTreeList(parent), rows_(store, dialogs, *this), listId_(NextClassListId()), images_(MakeImages())
{
    setSelectionMode(ExtendedSelection);
    rows_.SetDialogParent(this);
    SetRowSource(&rows_);
}

// The base part outlives the member rows_, so it has to let go of its pointer before rows_ is
// destroyed.
CClassTreeList::~CClassTreeList() { SetRowSource(nullptr); }

void CClassTreeList::SetShownClass(const ItemHandle& shownClass) { rows_.SetShownClass(shownClass); }

void CClassTreeList::SetHintSinks(HintSink itemChanged, HintSink addedRemovedToAll)
{
    itemChanged_ = std::move(itemChanged);
    addedRemovedToAll_ = std::move(addedRemovedToAll);
}

// A row's type is read from its attribute's first definition, two reads
// into a large store that lie apart: the attribute is asked for two stages
// ahead, its definition one stage ahead, so that the reads of many rows are
// under way at once.
void CClassTreeList::AddClassAttributes(CTreeItem* parent, const CCSClass& ofClass)
{
    std::vector<CCSClassAttribute*> attributes;
    ofClass.GetAllAttributes(attributes);
    const CVXClassStore& store = rows_.Store();
    std::vector<std::unique_ptr<CTreeItem>> rows;
    rows.reserve(attributes.size());
    for (std::size_t at = 0; at < attributes.size(); ++at) {
        // With a stage of 4, for example, row 0 asks for attribute 8 and for the definition of
        // attribute 4. The bounds tests end the look-ahead near the end of the list.
        if (at + 2 * vx::kPrefetchStage < attributes.size()) vx::PrefetchLine(attributes[at + 2 * vx::kPrefetchStage]);
        if (at + vx::kPrefetchStage < attributes.size()) {
            const auto& definitions = attributes[at + vx::kPrefetchStage]->GetDefinitions();
            if (!definitions.empty()) {
                vx::PrefetchLine(definitions.front());
                vx::PrefetchLine(&definitions.front()->Type);
            }
        }
        const CCSClassAttribute* attribute = attributes[at];
        auto& row = rows.emplace_back(std::make_unique<CTreeItem>());
        row->data = store.HandleOf(*attribute);
        // The placeholder carries the class's handle, not the attribute's, so ItemsShowing does
        // not take it for a row of the attribute.
        if (const CCSClass* typeClass = ClassRows::TypeClassOf(*attribute)) {
            auto& placeholder = row->children.emplace_back(std::make_unique<CTreeItem>());
            placeholder->data = store.HandleOf(*typeClass);
        }
    }
    // The rows are built apart from the tree and handed over, with their ownership, in one call.
    AppendItems(parent, std::move(rows));
}

void CClassTreeList::AddPlaceholder(CTreeItem& row)
{
    const CCSClassAttribute* attribute = rows_.Attribute(&row);
    const CCSClass* typeClass = attribute != nullptr ? ClassRows::TypeClassOf(*attribute) : nullptr;
    // Adds without looking for an existing child, so the row must have none: callers delete the
    // children first or pass a row just made.
    if (typeClass != nullptr) InsertItem(&row, {}, 0, rows_.Store().HandleOf(*typeClass));
}

void CClassTreeList::ShowSubclassAttributes(CTreeItem* row, const CCSClass* subclass)
{
    // A null row must stop here, because AddClassAttributes takes a null parent as the top level.
    if (row == nullptr) return;
    DeleteChildren(row);
    if (subclass != nullptr) AddClassAttributes(row, *subclass);
}

// One level at a time, so a class that refers to itself expands as deep as
// the user goes.
void CClassTreeList::OnExpandItem(CTreeItem* item)
{
    if (item == nullptr) return;
    // Removes the placeholder, or rows left from before, so that no attribute is listed twice.
    DeleteChildren(item);
    const CCSClassAttribute* attribute = rows_.Attribute(item);
    const CCSClass* typeClass = attribute != nullptr ? ClassRows::TypeClassOf(*attribute) : nullptr;
    if (typeClass != nullptr) AddClassAttributes(item, *typeClass);
}

void CClassTreeList::OnCollapseItem(CTreeItem* item)
{
    if (item == nullptr) return;
    DeleteChildren(item);
    AddPlaceholder(*item);
}

CTreeItem* CClassTreeList::AddAttributeRow(const CTreeItem* target, CCSClassAttribute& attribute)
{
    // The position counts within the shown class, while the siblings may be fewer: position 5
    // among 3 siblings is cut to 3, which is the end.
    const int position = static_cast<int>(rows_.PositionInShownClass(attribute));
    const ItemHandle handle = rows_.Store().HandleOf(attribute);
    CTreeItem* parent = target != nullptr ? target->parent : nullptr;
    CTreeItem* row = nullptr;
    if (parent != nullptr) {
        row = InsertChildAt(parent, {}, 0, handle, std::min(position, static_cast<int>(parent->children.size())));
    } else {
        row = InsertRootAt({}, 0, handle, std::min(position, static_cast<int>(Roots().size())));
    }
    if (row != nullptr) AddPlaceholder(*row);
    return row;
}

std::vector<CTreeItem*> CClassTreeList::ItemsShowing(const ItemHandle& attribute) const
{
    // Rows are gathered in tree order, a parent before the rows beneath it; RemoveRowsShowing and
    // ResetRowsShowing depend on that.
    std::vector<CTreeItem*> found;
    if (attribute.IsNull()) return found;
    for (const auto& root : Roots()) {
        const auto* data = std::get_if<ItemHandle>(&root->data);
        if (data != nullptr && *data == attribute) found.push_back(root.get());
        ClassCollectShowing(*root, attribute, found);
    }
    return found;
}

// One at a time from the top: a row inside another's subtree goes with it.
void CClassTreeList::RemoveRowsShowing(const ItemHandle& attribute)
{
    for (std::vector<CTreeItem*> rows = ItemsShowing(attribute); !rows.empty(); rows = ItemsShowing(attribute)) {
        CTreeItem* row = rows.front();
        if (!DeleteTreeItem(row)) {
            CTreeItem* parent = row->parent;
            // When the row cannot be deleted singly, all its parent's children go and a
            // placeholder takes their place, so the next search no longer finds the row.
            DeleteChildren(parent);
            AddPlaceholder(*parent);
        }
    }
}

// Top down, one row at a time: a row's reset takes the rows below it, which
// may show the attribute too (a class that refers to itself).
void CClassTreeList::ResetRowsShowing(const ItemHandle& attribute)
{
    // Rows already handled. The list is searched again after each reset because the reset may have
    // freed rows of the old result; this set keeps the loop from taking the same row twice.
    std::vector<const CTreeItem*> done;
    for (;;) {
        const std::vector<CTreeItem*> rows = ItemsShowing(attribute);
        const auto next = std::find_if(rows.begin(), rows.end(), [&done](const CTreeItem* row) {
            return std::find(done.begin(), done.end(), row) == done.end();
        });
        if (next == rows.end()) return;
        CTreeItem* row = *next;
        if (row->expanded) {
            Collapse(row);
        } else {
            DeleteChildren(row);
            AddPlaceholder(*row);
        }
        RedrawItem(row);
        done.push_back(row);
    }
}

std::vector<CTreeItem*> CClassTreeList::SelectedRows() const
{
    std::vector<CTreeItem*> selected;
    for (CTreeItem* row : VisibleRows()) {
        if (selectionModel()->isSelected(IndexOf(row))) selected.push_back(row);
    }
    if (selected.empty() && CurrentItem() != nullptr) selected.push_back(CurrentItem());
    return selected;
}

void CClassTreeList::MakeCurrent(CTreeItem& row, bool editName)
{
    // Selecting comes first, since the editor opens on whichever cell is current.
    SelectTreeItem(&row);
    if (editName) EditCurrentCell();
}

// The task runs once control is back in the event loop. With the list as context object, a task
// still waiting when the list is destroyed is dropped.
void CClassTreeList::Post(std::function<void()> task) { QTimer::singleShot(0, this, std::move(task)); }

void CClassTreeList::SendItemChanged(std::int32_t kind, ItemPtr item)
{
    if (itemChanged_) itemChanged_(kind, item);
}

void CClassTreeList::SendAddedRemovedToAll(std::int32_t kind, ItemPtr item)
{
    if (addedRemovedToAll_) addedRemovedToAll_(kind, item);
}

void CClassTreeList::OnItemContextMenu(CTreeItem* item)
{
    if (itemMenu_) itemMenu_(item);
}

void CClassTreeList::OnHeaderContextMenu()
{
    if (headerMenu_) headerMenu_();
}

void CClassTreeList::BeginEdit(CTreeItem* item, int columnId, const QRect& cellRect)
{
    if (item == nullptr) return;
    switch (columnId) {
    case CCSClassAttribute::ColumnCategory:
    case CCSClassAttribute::ColumnType:
    case CCSClassAttribute::ColumnMultiplicity:
    case CCSClassAttribute::ColumnQuantityType:
        ShowInPlaceCombo(cellRect, rows_.ComboChoices(columnId), ClassRows::ComboTakesTyping(columnId),
                         rows_.EditorText(*item, columnId));
        return;
    case CCSClassAttribute::ColumnDisciplines: rows_.EditDisciplinesLater(*item); return;
    case CCSClassAttribute::ColumnDefaultFixed:
    case CCSClassAttribute::ColumnCaseFixed:
    case CCSClassAttribute::ColumnCloneFixed:
        // No editor opens here: the cell flips at once. The text "1" becomes 0, and other text,
        // "0" or empty alike, becomes 1.
        SetCellInt(item, rows_.CellText(*item, columnId) == L"1" ? 0 : 1);
        return;
    default: ShowInPlaceEdit(cellRect, rows_.EditorText(*item, columnId)); return;
    }
}
