#pragma once

#include "forms/classform/classrows.h"
#include "forms/treelist.h"

#include <QPixmap>

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

class CCSClass;
class CVXClassStore;
class IUiDialogs;

// The tree list of a class form: one row per attribute of the shown class in
// the order of GetAllAttributes, the rows of a referenced class built one
// level at a time as the user expands a role or Object attribute, the cells
// painted with check boxes, multiplicity pictures and the role marker, and
// several rows selected with Ctrl+click. Its rules live in ClassRows; the
// list places editors, paints and keeps the rows' tree.
class CClassTreeList final : public CTreeList, private IClassRowsHost {
    Q_OBJECT

public:
    CClassTreeList(CVXClassStore& store, IUiDialogs& dialogs, QWidget* parent = nullptr);
    ~CClassTreeList() override;

    ClassRows& Rows() { return rows_; }
    const ClassRows& Rows() const { return rows_; }
    // The shown class; set before the first fill.
    void SetShownClass(const ItemHandle& shownClass);

    // What the owning form is told: the hints of the rows' writes and moves,
    // and the context menus asked for over a row or the header.
    using HintSink = std::function<void(std::int32_t kind, ItemPtr item)>;
    void SetHintSinks(HintSink itemChanged, HintSink addedRemovedToAll);
    void SetItemMenuHandler(std::function<void(CTreeItem*)> handler) { itemMenu_ = std::move(handler); }
    void SetHeaderMenuHandler(std::function<void()> handler) { headerMenu_ = std::move(handler); }

    // ---- Rows ----------------------------------------------------------------------
    // One row per attribute of the class, under the parent (the top level when
    // null), each role or Object attribute with a placeholder child.
    void AddClassAttributes(CTreeItem* parent, const CCSClass& ofClass);
    // The row's children become the subclass's rows (none without one).
    void ShowSubclassAttributes(CTreeItem* row, const CCSClass* subclass);
    // The row at the attribute's position among the target's siblings.
    CTreeItem* AddAttributeRow(const CTreeItem* target, CCSClassAttribute& attribute) override;
    // Every item, shown or below a collapsed row, whose data is the handle.
    std::vector<CTreeItem*> ItemsShowing(const ItemHandle& attribute) const override;
    // Deletes every row showing the attribute, with its subtree.
    void RemoveRowsShowing(const ItemHandle& attribute);
    // The selected rows in list order; the current row alone when none is.
    std::vector<CTreeItem*> SelectedRows() const;

    // The pictures of ClassListImage.
    const QPixmap& Image(ClassListImage image) const { return images_[static_cast<std::size_t>(image)]; }

    // ---- Hooks -------------------------------------------------------------------------
    void OnExpandItem(CTreeItem* item) override;
    void OnCollapseItem(CTreeItem* item) override;
    void OnItemContextMenu(CTreeItem* item) override;
    void OnHeaderContextMenu() override;
    void BeginEdit(CTreeItem* item, int columnId, const QRect& cellRect) override;
    bool DrawCell(QPainter& painter, int columnId, const QRect& textRect, const CTreeItem& item) override;
    int GetColumnCount(const CTreeItem&) override { return kClassColumnCount; }
    int GetCellColors(const CTreeItem& item, int columnId, bool isCurrent, bool active, QColor& background,
                      QColor& text, QColor& line) override;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    // IClassRowsHost
    void RedrawRow(const CTreeItem& row) override { RedrawItem(&row); }
    void ResetRowsShowing(const ItemHandle& attribute) override;
    void MakeCurrent(CTreeItem& row, bool editName) override;
    void Post(std::function<void()> task) override;
    void SendItemChanged(std::int32_t kind, ItemPtr item) override;
    void SendAddedRemovedToAll(std::int32_t kind, ItemPtr item) override;
    std::uint64_t ListId() const override { return listId_; }

    // A placeholder child under the row when its attribute leads to a class.
    void AddPlaceholder(CTreeItem& row);
    // A check box or multiplicity picture, then its text 20 pixels on.
    void DrawPictureCell(QPainter& painter, const QRect& textRect, const ClassRows::PaintedCell& cell) const;
    static std::array<QPixmap, 5> MakeImages();

    ClassRows rows_;
    HintSink itemChanged_;
    HintSink addedRemovedToAll_;
    std::function<void(CTreeItem*)> itemMenu_;
    std::function<void()> headerMenu_;
    std::uint64_t listId_;
    std::array<QPixmap, 5> images_;
    bool ctrlClick_ = false;
};
