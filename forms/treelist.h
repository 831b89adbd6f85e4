#pragma once

#include "forms/clipboardmanager.h"
#include "forms/columncommands.h"
#include "forms/columnset.h"
#include "forms/dragdrophandler.h"
#include "forms/dragdropmanager.h"
#include "forms/treeitem.h"
#include "forms/treelistdefaultrowsource.h"
#include "forms/treelistheader.h"
#include "forms/treelistrowsource.h"

#include <QColor>
#include <QPersistentModelIndex>
#include <QRect>
#include <QTreeView>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class QPainter;
class QPrinter;
class TreeListDelegate;
class TreeListModel;

// What PreparePrinting works out on the first page and PrintPage uses; kept
// until the last requested page is printed.
struct TreeListPrintState {
    bool continuePrinting = true;
    int pageCount = 0;  // 0 until worked out
    int rowHeight = 0;  // in screen pixels
    int rowsPerPage = 0;
    double scale = 1.0;  // printer pixels per screen pixel
};

// The multi-column tree list of the item forms. Rows are CTreeItem nodes;
// the first list column is indented by depth and carries an expand box; the
// control paints every cell itself, keeps a current cell that moves with the
// mouse and the arrow keys, edits cells in place, copies, cuts and pastes
// cell text, moves rows by drag, drop and clipboard, sorts as a tree, prints
// page by page and, with fixed-column scrolling, keeps the tree column at the
// left edge while the others scroll.
//
// It knows nothing of the class store: what a row's cells hold, which may be
// edited, how rows sort and how they are dragged, dropped and pasted comes
// from its row source, which the form sets; what needs the window (painting,
// placing editors, menus, filling children) through the virtual hooks below,
// which the forms' lists override. Cells are named to both by column id (the
// model column, the column's index in its kind's default list), never by list
// column (the index in the control's column set, entry i being list column i)
// nor by display position (the header's visual order).
//
// The drop target and clipboard manager reach the list as their handler, the
// header as its owner; both interfaces are private to the list.
class CTreeList : public QTreeView,
                  public IColumnLayoutList,
                  private CDragDropHandler,
                  private TreeListHeaderOwner {
    Q_OBJECT

public:
    explicit CTreeList(QWidget* parent = nullptr);
    ~CTreeList() override;

    // ---- Items and rows --------------------------------------------------
    // A top-level item appended, with its row at the end.
    CTreeItem* InsertRootItem(std::vector<std::wstring> texts, int image, TreeItemData data);
    // A child appended to parent's children; its row appears when parent expands.
    CTreeItem* InsertItem(CTreeItem* parent, std::vector<std::wstring> texts, int image, TreeItemData data);
    // A child inserted at index of parent's children (the later ones move on);
    // re-sorted when a sort column is active.
    CTreeItem* InsertChildAt(CTreeItem* parent, std::vector<std::wstring> texts, int image, TreeItemData data,
                             int index);
    CTreeItem* InsertRootAt(std::vector<std::wstring> texts, int image, TreeItemData data, int index);
    // Items, each with its subtree, appended to parent's children (the top
    // level when null) at once: a fill of many rows tells the view once.
    void AppendItems(CTreeItem* parent, std::vector<std::unique_ptr<CTreeItem>> items);
    // Deletes an item that has a row, with its subtree; false for one without.
    bool DeleteTreeItem(CTreeItem* item);
    // Deletes an item's children whatever their rows (the forms refill a
    // collapsed item from their hooks).
    void DeleteChildren(CTreeItem* item);
    void DeleteAllItems();

    void Expand(CTreeItem* item, bool callHook);
    void Collapse(CTreeItem* item);
    void CollapseItem(CTreeItem* item) { Collapse(item); }
    void ExpandAll();
    void CollapseAll();
    void SwapItems(CTreeItem* a, CTreeItem* b);

    // The item's row becomes current (list column 0) and shown, and the list
    // active; -1 and nothing changed when the item has no row.
    int SelectTreeItem(CTreeItem* item);
    // As SelectTreeItem without touching active; the row is marked in
    // selection colours until the next click.
    int HighlightTreeItem(CTreeItem* item);
    CTreeItem* GetSelectedTreeItem() const;
    // The current cell: the row (as an index among the rows shown, top to
    // bottom), its list column and its column id; -1 for none.
    int GetCurrentRow() const;
    int GetCurrentColumn() const { return currentListColumn_; }
    int GetCurrentColumnId() const { return currentColumnId_; }
    CTreeItem* CurrentItem() const;

    // ---- The row source ------------------------------------------------------
    // The source of the rows' data; null gives back the default, under which
    // rows show their own texts. The source outlives the list or is unset
    // first: an editor open on a cell stores its text as the window goes.
    void SetRowSource(ITreeListRowSource* source);
    ITreeListRowSource& RowSource() const { return *source_; }

    // The item's text for a list column: its texts when it has any (empty past
    // them), else the source's text of that list column's id.
    std::wstring GetDisplayText(const CTreeItem& item, int listColumn);
    // The tree-column texts of the current row's item and its ancestors, the
    // top-level one first, joined by "."; returns the current row.
    int GetItemPath(std::wstring& path);

    const std::vector<std::unique_ptr<CTreeItem>>& Roots() const;
    // Every item that has a row, top to bottom as shown.
    std::vector<CTreeItem*> VisibleRows() const;

    // ---- Cells ------------------------------------------------------------
    // The cell under a viewport point becomes current (see the hit rules).
    void HitTestCell(QPoint point);
    void EditCurrentCell();
    // Editors over a cell rectangle (viewport coordinates) for the current
    // cell; the BeginEdit hooks call them. Whatever the editor ends with goes
    // to the source's SetCellText; a cancelled or unchanged edit stores nothing.
    void ShowInPlaceEdit(const QRect& cellRect, const std::wstring& initialText);
    void ShowInPlaceCombo(const QRect& cellRect, const std::vector<std::wstring>& choices, bool editable,
                          const std::wstring& initialText);
    // The end of an in-place edit of (item, listColumn): nothing stores nothing,
    // and a text holding a character that a library file cannot hold is shown
    // refused and stores nothing either.
    void EndLabelEdit(CTreeItem* item, int listColumn, const std::optional<std::wstring>& text);
    // Stores value (0 to 255) as "%d" in the current cell and redraws its row.
    void SetCellInt(CTreeItem* item, int value);

    void Copy();
    void Cut();
    void Paste();
    bool CanCopy() const;
    bool CanPaste() const;
    bool ClipboardHasText() const;

    // ---- State the owning form sets ----------------------------------------
    void SetActive(bool active);
    bool IsActive() const { return active_; }
    void SetTreeMode(bool on) { treeMode_ = on; }
    bool TreeMode() const { return treeMode_; }
    void SetImageIndent(bool on) { imageIndent_ = on; }
    bool ImageIndent() const { return imageIndent_; }
    // Set once, before CreateColumns.
    void SetFixedColumnScrolling(bool on) { fixedColumn_ = on; }

    // ---- Columns ------------------------------------------------------------
    // The columns from applicationSet (the kind's application set): the
    // control's set becomes a copy, one list column per shown entry, and the
    // filler last with fixed-column scrolling.
    void CreateColumns(const CColumnSet& applicationSet);
    int ListColumnCount() const;
    int ColumnIdOfListColumn(int listColumn) const;
    int ListColumnOfColumnId(int columnId) const;
    bool IsFiller(int columnId) const;
    void FitLastColumn();
    void EnsureColumnVisible(int listColumn, bool partialOk);
    // With fixed-column scrolling, scrolls so that the columns before the tree
    // column in display order lie exactly left of the view.
    void SyncFixedColumn();

    // Wide enough for every shown column at its width and tall enough for a
    // page of rows: a new form's frame opens at the size its list asks for.
    QSize sizeHint() const override;

    // IColumnLayoutList
    CColumnSet& ColumnSet() override { return columns_; }
    bool FixedColumnScrolling() const override { return fixedColumn_; }
    std::vector<int> DisplayOrder() const override;
    int ColumnWidth(int columnId) const override;
    void ToggleColumn(int columnId) override;
    void HideAllColumns() override;
    void ShowAllColumns() override;

    // ---- Sorting --------------------------------------------------------------
    // Sorts siblings by the column, every row staying below its ancestors;
    // -1 restores the stored order.
    void SortByColumn(int columnId, bool ascending);
    int SortColumn() const { return sortColumn_; }
    // The sort order of two siblings by the column: the source's.
    int CompareItems(const CTreeItem& a, const CTreeItem& b, int columnId);

    // ---- Printing ---------------------------------------------------------------
    void PreparePrinting(QPrinter& printer, int page, TreeListPrintState& state);
    void PrintPage(QPainter& painter, QPrinter& printer, int page, const TreeListPrintState& state,
                   const std::wstring& title);
    // Prints every page of the list on printer under title.
    void Print(QPrinter& printer, const std::wstring& title);

    // ---- Model access for the control's parts -------------------------------------
    TreeListModel& SourceModel() const { return *model_; }
    // The view's index of an item's cell (invalid when it has no row).
    QModelIndex IndexOf(const CTreeItem* item, int columnId = 0) const;
    CTreeItem* ItemAt(const QModelIndex& viewIndex) const;
    // The cell's rectangle in viewport coordinates.
    QRect CellRect(const CTreeItem* item, int columnId) const;
    void RedrawItem(const CTreeItem* item);
    const CTreeItem* HighlightedItem() const;
    CTreeItem* DropRowItem() const { return dropRowItem_; }

    // ---- Hooks (the forms' lists override them) -----------------------------------
    virtual void OnExpandItem(CTreeItem*) {}
    virtual void OnCollapseItem(CTreeItem*) {}
    virtual void OnItemContextMenu(CTreeItem*) {}
    virtual void OnHeaderContextMenu() {}
    // Asked only for a cell the source lets edit.
    virtual void BeginEdit(CTreeItem*, int /*columnId*/, const QRect& /*cellRect*/) {}
    // True when the hook painted the cell's text area itself.
    virtual bool DrawCell(QPainter&, int /*columnId*/, const QRect& /*textRect*/, const CTreeItem&) { return false; }
    virtual int GetColumnCount(const CTreeItem&) { return 0; }
    // May change the three colours that start as the base ones.
    virtual int GetCellColors(const CTreeItem&, int /*columnId*/, bool /*isCurrent*/, bool /*active*/,
                              QColor& /*background*/, QColor& /*text*/, QColor& /*line*/)
    {
        return 0;
    }
    // The base colours of a cell: current and active highlighted, current and
    // inactive on button face, any other on the window colour.
    void BaseCellColors(bool isCurrent, QColor& background, QColor& text) const;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void startDrag(Qt::DropActions supportedActions) override;

private:
    // CDragDropHandler: the drop target's points become the rows under them.
    // A drag passing over makes the row under the pointer current, then asks
    // the source whether the payload may drop there.
    std::optional<TransferPayload> WriteDragData() final;
    void DropData(QPoint point, const TransferPayload& payload, Qt::DropAction effect) final;
    bool CanDrop(QPoint point, const TransferPayload& payload) final;
    void DragLeave() final;
    void PasteData(const TransferPayload& payload, Qt::DropAction effect) final;

    // TreeListHeaderOwner. Dragging the tree column, or dropping a column at
    // or before its display position, is refused; with fixed-column scrolling
    // the filler is never dragged and neither it nor a hidden-left column
    // resized. A finished user resize redoes the layout once, queued.
    bool MayMoveSection(int columnId, int toVisual) const final;
    bool FixedColumnRefusesMove(int columnId) const final;
    bool MayResizeSection(int columnId) const final;
    bool RelayoutSuppressed() const final { return relayoutSuppressed_; }
    void OnHeaderClicked(int logicalIndex) final;
    void OnUserResizedSection() final;
    void OnHeaderRightClicked() final { OnHeaderContextMenu(); }
    void OnSectionsChanged() final;

    // Makes (item, listColumn) the current cell and redraws the rows involved.
    void SetCurrentCell(CTreeItem* item, int listColumn);
    // After columns were shown or hidden, the current cell stays on the column
    // id it showed. When that column went, it moves to the nearest column
    // still shown that stood right of it in orderBefore (the display order
    // before the change, unscrolled), else left of it; never onto the filler.
    void KeepCurrentColumn(const std::vector<int>& orderBefore);
    // The item of the row under a viewport point, whatever the column.
    CTreeItem* RowItemAt(QPoint point) const;
    // The horizontal scroll bar's actions under fixed-column scrolling.
    void OnHorizontalAction(int action);

    // ---- Core state ----
    // SelectTreeItem without working out the row's place; false without a row.
    bool SelectItem(CTreeItem* item);
    // The view's row (column 0) under a viewport height, whatever the column.
    QModelIndex RowIndexAt(int y) const;
    // Scrolls the row into view vertically; the columns stay where they are.
    void ScrollRowIntoView(const QModelIndex& viewIndex);
    // Makes the view's current index the item's row, selected alone.
    void MarkRow(const CTreeItem& item);
    // The current row becomes the view's current index (the selection mark).
    void CurrentRowFromMark();
    // Forgets the drop row item when it lies in item's subtree.
    void ForgetDropRowWithin(const CTreeItem& item);
    void ClearHighlight();
    void Resort();
    // Sorted, every group ordered again from its stored order: ties show as
    // stored, as after a move of rows.
    void ResortFromStoredOrder();
    // The rows sorted by the sort column and order (none: the stored order).
    void SortRows();
    // The model's group order: shown reordered by the sort column, ties
    // kept in the order they come in, by ranks of the source's keys when it
    // has them for stored (shown's items in stored order), else by CompareItems.
    void OrderSiblings(const std::vector<std::unique_ptr<CTreeItem>>& stored, std::vector<CTreeItem*>& shown);
    // The current row moves one row up (-1) or down (+1); false when it cannot.
    bool MoveCurrentRow(int step);
    void MoveCurrentColumn(int listColumn);
    // The expand box of the current row's item under viewport x toggles it.
    void ToggleBoxAt(int x);
    int ShownColumnCount() const;

    TreeListDefaultRowSource defaultSource_;
    ITreeListRowSource* source_ = &defaultSource_;
    TreeListModel* model_ = nullptr;
    TreeListDelegate* delegate_ = nullptr;
    TreeListHeader* header_ = nullptr;
    CColumnSet columns_;
    QPersistentModelIndex currentRow_;  // column 0
    int currentListColumn_ = -1;
    int currentColumnId_ = -1;
    bool active_ = false;
    bool treeMode_ = true;
    bool imageIndent_ = false;
    QPersistentModelIndex highlightedRow_;  // column 0
    CTreeItem* dropRowItem_ = nullptr;
    int sortColumn_ = -1;
    bool sortAscending_ = false;
    // Room for the sort keys of a group of siblings, kept from sort to sort
    // so that sorting a large list again takes no fresh memory.
    SiblingSortKeys sortKeys_;
    std::vector<std::wstring_view> sortKeyViews_;
    std::vector<int> shownRanks_;
    std::vector<CTreeItem*> sortedRows_;
    int wheelRemainder_ = 0;
    bool bulkChange_ = false;  // ExpandAll and CollapseAll reselect and sort once, at their end

    // ---- Columns and fixed-column scrolling ----
    bool fixedColumn_ = false;
    bool relayoutSuppressed_ = false;
    bool relayoutPending_ = false;

    // ---- Editing, clipboard and transfer ----
    CDragDropManager dropTarget_;
    CClipboardManager clipboard_;
};
