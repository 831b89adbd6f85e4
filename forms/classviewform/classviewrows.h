#pragma once

#include "classstore/itemhandle.h"
#include "forms/treeitem.h"
#include "forms/treelistrowsource.h"
#include "shell/cmd.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

class CCSClassView;
class CCSClassViewAttribute;
class CCSCompositeViewAttribute;
class CTreeItem;
class CVXClassStore;

// The columns of a class view list, by column id.
enum ClassViewColumn : int {
    kCvName,
    kCvDisplayName,
    kCvDescription,
    kCvCategory,
    kCvType,
    kCvMultiplicity,
    kCvQuantityType,
    kCvUnits,
    kCvHelpText,
    kCvLink,
    kCvColumnCount
};

// The images a class view row's name cell draws, and its multiplicity cell.
enum ClassViewImage : int { kCvImageAttribute, kCvImageNode, kCvImageReference, kCvImageOne, kCvImageMany };

// The last of the quantity type choices, which opens the quantity type chooser.
inline constexpr wchar_t kClassViewMoreChoice[] = L"More...";

// The in-place editor a cell of a class view row opens.
struct ClassViewCellEditor {
    enum class Kind { None, EditBox, EditCombo, DropList };
    Kind kind = Kind::None;
    std::vector<std::wstring> choices;
    std::wstring initialText;
};

// What the rows need of the list and the form around them: the shown view
// and its link class, the rows' tree, the hints and the choosers. The list
// implements it; dialogs asked for by an edit run after the editor closed.
class IClassViewRowsHost {
public:
    virtual CVXClassStore* Store() const = 0;
    // The view the form shows, while it lives.
    virtual CCSClassView* ShownView() const = 0;
    // The class whose composite view links the Link column shows; empty: none.
    virtual std::wstring LinkClassName() const = 0;
    // The form works the view's link class out again, retitles and redraws.
    virtual void RefreshLinkClass(CCSClassView& view) = 0;
    virtual void SetLinkClass(const std::wstring& name) = 0;

    // The row is collapsed, then its children deleted (their rows are gone).
    virtual void CollapseAndClear(CTreeItem& row) = 0;
    // A child under the row that makes it expandable.
    virtual void AddPlaceholder(CTreeItem& row) = 0;
    // Expands the row with the expand hook.
    virtual void ExpandRow(CTreeItem& row) = 0;
    virtual void RedrawRow(const CTreeItem& row) = 0;
    virtual void SelectRow(CTreeItem& row) = 0;
    virtual void EditCurrentCell() = 0;
    // A row for the attribute just added to its view, among the anchor's
    // siblings at the attribute's index (the top level without an anchor).
    virtual CTreeItem* InsertRowFor(CTreeItem* anchor, CCSClassViewAttribute& attribute) = 0;
    // The list's current row; null for none.
    virtual CTreeItem* CurrentRow() const = 0;
    // Whether the row still stands in the list.
    virtual bool HasRow(const CTreeItem* row) const = 0;
    // The pointer's x in the list during the drag (large when unknown).
    virtual int DragPointX() const = 0;
    // Drop menu 234 at the drop point, for the drop just remembered.
    virtual void ShowDropMenu() = 0;

    // Hint 2 kind 16 with no sender: every form, this one included, drops the
    // attribute's rows.
    virtual void SendAttributeRemoved(CCSClassViewAttribute& attribute) = 0;
    // Runs the step once the in-place editor has closed.
    virtual void RunAfterEdit(std::function<void()> step) = 0;
    // The choosers: public class views, enumerations, quantity types.
    virtual std::optional<ItemHandle> ChooseClassView() = 0;
    virtual std::optional<ItemHandle> ChooseEnumeration() = 0;
    virtual std::optional<std::wstring> ChooseQuantityType(const std::wstring& preset) = 0;

protected:
    ~IClassViewRowsHost() = default;
};

// The rows of a class view list: one per class view attribute, by handle. A
// node or a reference to a public view expands into that view's attributes.
// Every rule of the list lives here: cell texts, what may be edited (one
// test for the editor, the shading, a text paste and a cut), the editors,
// the writes, the sort, and the drops of class view rows (kind 16) and of
// composite view attributes (kind 15, through drop menu 234).
class ClassViewRows final : public ITreeListRowSource {
public:
    explicit ClassViewRows(IClassViewRowsHost& host) : host_(host) {}

    // ---- Rows and their items ------------------------------------------------
    TreeItemData DataOf(const CCSClassViewAttribute& attribute) const;
    // The row's attribute while it lives; null for a dead or empty row.
    CCSClassViewAttribute* AttributeOf(const CTreeItem& row) const;
    // The view that owns the row's attribute.
    CCSClassView* OwnerViewOf(const CTreeItem& row) const;
    // The existing view an object-typed attribute refers to; null otherwise.
    static CCSClassView* ExpandableView(const CCSClassViewAttribute& attribute);
    // Object-typed and referring to a hidden node view.
    static bool IsNode(const CCSClassViewAttribute& attribute);

    // ---- Cells ----------------------------------------------------------------
    std::wstring CellText(const CTreeItem& row, int columnId) override;
    void SetCellText(CTreeItem& row, int columnId, const std::wstring& text) override;
    // The one test behind the editor, the shading, a text paste and a cut.
    bool IsEditable(const CTreeItem& row, int columnId) override { return IsCellEditable(row, columnId); }
    bool IsCellEditable(const CTreeItem& row, int columnId);
    bool IsLive(const CTreeItem& row) override { return AttributeOf(row) != nullptr; }
    // The cell is drawn on grey when it is not the current one.
    bool IsCellShaded(const CTreeItem& row, int columnId);
    ClassViewCellEditor EditorFor(const CTreeItem& row, int columnId);
    std::vector<std::wstring> QuantityTypeChoices(const CCSClassViewAttribute& attribute) const;
    ClassViewImage NameImage(const CCSClassViewAttribute& attribute) const;
    ClassViewImage MultiplicityImage(const CCSClassViewAttribute& attribute) const;
    std::wstring LinkText(const CCSClassViewAttribute& attribute) const;

    // ---- Sort ----------------------------------------------------------------
    int Compare(const CTreeItem& a, const CTreeItem& b, TreeListColumn column) override;

    // ---- Insertion, shared with the form's Insert Attribute commands -----------
    // The view an insertion next to the row goes to: the row's owner view, or
    // the shown view without a row.
    CCSClassView* InsertionView(const CTreeItem* row) const;
    // Its top parent is the shown view and it takes an attribute there.
    bool MayInsertAttribute(const CTreeItem* row, bool after) const;
    // A new unnamed attribute next to the row (first in the shown view
    // without one); null when refused.
    CCSClassViewAttribute* AddAttribute(const CTreeItem* row, bool after) const;

    // ---- Drag, drop and paste --------------------------------------------------
    bool MayDragRows() override { return true; }
    bool MayMoveRows(const CTreeItem* current, int currentColumnId) override;
    // A text paste into the current cell.
    bool MayPasteText(const CTreeItem* current, int currentColumnId);
    // A paste of class view rows.
    bool MayPasteRows() const;
    std::optional<TransferPayload> WriteRows(const CTreeItem* current) override;
    bool MayDropRows(const CTreeItem* target, const TransferPayload& payload) override;
    // Kind 16 moves or copies; kind 15 is remembered for drop menu 234, which
    // the list then shows.
    void DropRows(CTreeItem* target, const TransferPayload& payload, RowTransferEffect effect) override;
    void PasteRows(CTreeItem* current, const TransferPayload& payload, RowTransferEffect effect) override;
    // A class view attribute dropped or pasted at the current row.
    void DropAttribute(CTreeItem* current, const ItemHandle& dropped, RowTransferEffect effect);

    // ---- Drop menu 234 -------------------------------------------------------
    // The composite view attribute dropped last and the row it fell on.
    void RememberDrop(CTreeItem* row, const ItemHandle& compositeAttribute);
    bool DropMenuEnabled(Cmd id);
    void RunDropCommand(Cmd id);

private:
    CCSCompositeViewAttribute* DroppedComposite() const;
    CTreeItem* DropRow() const;
    void SynchronizeType(CTreeItem& row, CCSClassViewAttribute& target, const CCSCompositeViewAttribute& dropped);
    void SynchronizeLink(CTreeItem& row, CCSClassViewAttribute& target, const CCSCompositeViewAttribute& dropped);
    void SynchronizeAll(CTreeItem& row, CCSClassViewAttribute& target, const CCSCompositeViewAttribute& dropped);
    void InsertForDrop(bool after);
    // The dropped attribute, live and kind 16, when it may go next to the row.
    CCSClassViewAttribute* DroppableAttribute(const CTreeItem* row, const ItemHandle& dropped) const;
    // Names the new attribute after the dropped one and copies it; a move
    // inside one view passes the mappings on.
    void NameAndCopy(CCSClassViewAttribute& dropped, CCSClassViewAttribute& added, bool move);

    void WriteType(CTreeItem& row, CCSClassViewAttribute& attribute, const std::wstring& text);
    void WriteQuantityType(CTreeItem& row, CCSClassViewAttribute& attribute, const std::wstring& text);
    // Whether the attribute's top view is the shown view and it is editable.
    bool InShownEditableView(const CCSClassViewAttribute& attribute) const;

    IClassViewRowsHost& host_;
    CTreeItem* dropRow_ = nullptr;
    ItemHandle droppedComposite_;
};
