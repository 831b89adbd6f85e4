#pragma once

#include "classstore/itemhandle.h"
#include "forms/compositeform/compositeviewrows.h"
#include "forms/treelist.h"
#include "shell/cmd.h"
#include "shell/icommandtarget.h"

#include <optional>
#include <vector>

class CCompositeViewForm;
class QMenu;

// The list of the composite view form: one flat row per attribute of the
// view, no children and no icons in the name column. It paints the
// multiplicity with its image, shades the cells that may not be edited,
// places the editors its rows choose, runs the choosers after the editor has
// closed, and offers drop menu 236 when a class form's row is dropped on it.
class CCompositeViewTreeList final : public CTreeList, private ICompositeViewRowsHost {
    Q_OBJECT

public:
    CCompositeViewTreeList(CCompositeViewForm& form, CVXClassStore& store, ItemHandle view);
    ~CCompositeViewTreeList() override;

    CompositeViewRows& Rows() { return rows_; }
    // A row for every attribute of the view, in order.
    void AddAttributeRows();
    // The rows showing the attribute.
    std::vector<CTreeItem*> RowsOf(const CCSBase* attribute) const;

    // The paste rule of the form's Paste command.
    bool MayPaste() const;

    // Drop menu 236 for the last class row dropped on the list.
    void UpdateDropCommand(Cmd id, CommandState& state) const;
    void ExecuteDropCommand(Cmd id);

    // CTreeList
    void OnItemContextMenu(CTreeItem* item) override;
    void OnHeaderContextMenu() override;
    void BeginEdit(CTreeItem* item, int columnId, const QRect& cellRect) override;
    bool DrawCell(QPainter& painter, int columnId, const QRect& textRect, const CTreeItem& item) override;
    int GetColumnCount(const CTreeItem&) override { return kCompositeColumnCount - 1; }
    int GetCellColors(const CTreeItem& item, int columnId, bool isCurrent, bool active, QColor& background,
                      QColor& text, QColor& line) override;

private:
    // ICompositeViewRowsHost
    CTreeItem* InsertAttributeRow(CCSCompositeViewAttribute& attribute) override;
    void SelectRow(CTreeItem& row) override { SelectTreeItem(&row); }
    void EditCurrentCell() override { CTreeList::EditCurrentCell(); }
    void RedrawRow(const CTreeItem& row) override { RedrawItem(&row); }
    void ShowClassRowDropMenu(CTreeItem& dropRow, const ClassRowDrop& drop) override;
    void ChooseLater(const CTreeItem& row, CompositeChooser chooser) override;
    void AnnounceRemoved(CCSCompositeViewAttribute& attribute) override;
    void AnnounceChanged(CCSClassViewAttribute& attribute) override;

    void RunChooser(ItemHandle attribute, CompositeChooser chooser);
    // The last drop's row and class row while both live.
    CTreeItem* DropRow() const;
    std::optional<ClassRowDrop> LastClassRow() const;
    void FillDropMenu(QMenu& menu) const;

    CCompositeViewForm& form_;
    CompositeViewRows rows_;
    // The last class row dropped, by handles: the drop row's attribute, the
    // source form's class and the chain of class attributes.
    ItemHandle dropTarget_;
    ItemHandle dropClass_;
    std::vector<ItemHandle> dropChain_;
};
