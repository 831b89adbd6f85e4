#pragma once

#include "forms/classviewform/classviewrows.h"
#include "forms/itemform/formcontext.h"
#include "forms/treelist.h"

#include <QPoint>

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

class CCSClassView;
class CCSClassViewAttribute;

// What the class view list asks of its form: the shown view, its link class
// (which also titles the form) and the form's menus.
class IClassViewListOwner {
public:
    virtual CCSClassView* ShownClassView() const = 0;
    virtual std::wstring LinkClassName() const = 0;
    // The link class worked out again for the view, the title and rows after it.
    virtual void RefreshLinkClass(CCSClassView& view) = 0;
    virtual void SetLinkClass(const std::wstring& name, bool redraw) = 0;
    // Row menu 202 and column menu 328 at the cursor.
    virtual void ShowRowMenu() = 0;
    virtual void ShowColumnMenu() = 0;

protected:
    ~IClassViewListOwner() = default;
};

// One entry of drop menu 234 as it opens: its command, its text ("&Before" and
// "&After" stand in the "&Insert Item" submenu) and whether it may run.
struct ClassViewDropMenuEntry {
    Cmd id{};
    std::wstring text;
    bool inSubmenu = false;
    bool enabled = false;
};

// The tree list of a class view form: the rows of ClassViewRows, nodes and
// references expanding into grey rows, the icons and multiplicity images, the
// in-place editors, and drop menu 234 at the point where a composite view
// attribute fell.
class CClassViewTreeList final : public CTreeList, private IClassViewRowsHost {
    Q_OBJECT

public:
    CClassViewTreeList(const FormContext& context, IClassViewListOwner& owner, QWidget* parent = nullptr);
    ~CClassViewTreeList() override;

    ClassViewRows& Rows() { return rows_; }

    // One row per attribute of the view, under parent or at the top level; an
    // object-typed attribute referring to an existing view gets a placeholder.
    void AddAttributeRows(CTreeItem* parent, const CCSClassView& view);
    // The shown view's attributes as the top-level rows of the empty list.
    void FillRows();
    // The form's Insert Attribute: a new attribute next to the row (the top of
    // the shown view without one), with the attribute dialog when asked (Cancel
    // deletes it again); its new row, not yet selected, or null.
    CTreeItem* InsertAttribute(CTreeItem* row, bool withDialog, bool after);
    // Every row, at any depth, whose attribute is the handle's; deleted with
    // their subtrees by DeleteRowsShowing.
    std::vector<CTreeItem*> RowsShowing(const ItemHandle& attribute) const;
    void DeleteRowsShowing(const ItemHandle& attribute);
    // Redraws every row showing the attribute and every row without data.
    void RedrawRowsShowing(const ItemHandle& attribute);

    // Drop menu 234 runs here; tests give a runner that picks an entry.
    using DropMenuRunner =
        std::function<std::optional<Cmd>(QPoint globalPoint, std::span<const ClassViewDropMenuEntry> entries)>;
    void SetDropMenuRunner(DropMenuRunner runner) { dropMenuRunner_ = std::move(runner); }
    // The menu's entries with their states for the last drop.
    std::vector<ClassViewDropMenuEntry> DropMenuEntries();

    // CTreeList hooks
    void OnExpandItem(CTreeItem* item) override;
    void OnCollapseItem(CTreeItem* item) override;
    void OnItemContextMenu(CTreeItem* item) override;
    void OnHeaderContextMenu() override;
    void BeginEdit(CTreeItem* item, int columnId, const QRect& cellRect) override;
    bool DrawCell(QPainter& painter, int columnId, const QRect& textRect, const CTreeItem& item) override;
    int GetColumnCount(const CTreeItem&) override { return kCvColumnCount; }
    int GetCellColors(const CTreeItem& item, int columnId, bool isCurrent, bool active, QColor& background,
                      QColor& text, QColor& line) override;

private:
    // IClassViewRowsHost
    CVXClassStore* Store() const override;
    CCSClassView* ShownView() const override { return owner_.ShownClassView(); }
    std::wstring LinkClassName() const override { return owner_.LinkClassName(); }
    void RefreshLinkClass(CCSClassView& view) override { owner_.RefreshLinkClass(view); }
    void SetLinkClass(const std::wstring& name) override { owner_.SetLinkClass(name, true); }
    void CollapseAndClear(CTreeItem& row) override;
    void AddPlaceholder(CTreeItem& row) override;
    void ExpandRow(CTreeItem& row) override { Expand(&row, true); }
    void RedrawRow(const CTreeItem& row) override { RedrawItem(&row); }
    void SelectRow(CTreeItem& row) override { SelectTreeItem(&row); }
    void EditCurrentCell() override { CTreeList::EditCurrentCell(); }
    CTreeItem* InsertRowFor(CTreeItem* anchor, CCSClassViewAttribute& attribute) override;
    CTreeItem* CurrentRow() const override { return CurrentItem(); }
    bool HasRow(const CTreeItem* row) const override;
    int DragPointX() const override { return dragPoint_.x(); }
    void ShowDropMenu() override;
    void SendAttributeRemoved(CCSClassViewAttribute& attribute) override;
    void RunAfterEdit(std::function<void()> step) override;
    std::optional<ItemHandle> ChooseClassView() override;
    std::optional<ItemHandle> ChooseEnumeration() override;
    std::optional<std::wstring> ChooseQuantityType(const std::wstring& preset) override;

    // The pointer's place during a drag, which the rows' drop rules read.
    bool eventFilter(QObject* watched, QEvent* event) override;

    FormContext context_;
    IClassViewListOwner& owner_;
    ClassViewRows rows_;
    DropMenuRunner dropMenuRunner_;
    QPoint dragPoint_{1 << 20, 1 << 20};
};
