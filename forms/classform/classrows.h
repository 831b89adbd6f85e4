#pragma once

#include "classstore/csclassattribute.h"
#include "classstore/itemhandle.h"
#include "forms/treelistrowsource.h"
#include "shell/itemref.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

class CCSClass;
class CCSCompositeViewAttribute;
class CTreeItem;
class CVXClassStore;
class IUiDialogs;
class QWidget;

// The 13 columns of the class list, by column id.
inline constexpr int kClassColumnCount = 13;

// The Type and Quantity Type editors' entries that open a chooser.
inline constexpr wchar_t kChooseEnumeration[] = L"Enumeration...";
inline constexpr wchar_t kChooseClass[] = L"Object...";
inline constexpr wchar_t kChooseQuantityType[] = L"More...";
inline constexpr wchar_t kCloneFixedWarning[] =
    L"Warning:Changing to Clone fixed will not affect existing values in any workspace";

// The pictures of the class list's image list.
enum ClassListImage : int {
    kImageUnchecked = 0,
    kImageChecked = 1,
    kImageSingleValued = 2,
    kImageMultiValued = 3,
    kImageRoleMarker = 4,
};

// How a cell of the class list is coloured, decided without a window: the
// list turns it into colours.
enum class ClassCellLook {
    Normal,
    // Read-only fill (234, 234, 234).
    Shaded,
    // A row of another owner class: grey text.
    Inherited,
    // The current cell of such a row: silver fill, black text.
    InheritedCurrent,
};

// What the class rows need of the list that shows them and of the form that
// owns it: row structure, redraws, the deferral of dialogs until an open
// editor has closed, and the form's hints. The class tree list implements it.
class IClassRowsHost {
public:
    virtual void RedrawRow(const CTreeItem& row) = 0;
    // Every item of the list, shown or below a collapsed row, whose data is
    // the attribute's handle.
    virtual std::vector<CTreeItem*> ItemsShowing(const ItemHandle& attribute) const = 0;
    // Every row that shows the attribute is collapsed (its child rows leave the
    // model first) and keeps one placeholder when the attribute leads to a
    // class; used after its type changed.
    virtual void ResetRowsShowing(const ItemHandle& attribute) = 0;
    // A row for the attribute the shown class has just taken, placed at its
    // FindAttributeIndex position among the target's siblings (the top level
    // without a target), with its placeholder.
    virtual CTreeItem* AddAttributeRow(const CTreeItem* target, CCSClassAttribute& attribute) = 0;
    // The row becomes current with its Name cell; its Name editor opens when
    // editName is set.
    virtual void MakeCurrent(CTreeItem& row, bool editName) = 0;
    // Runs the task once the event loop is back (no editor open any more).
    virtual void Post(std::function<void()> task) = 0;
    // Hint 1 with the form as sender.
    virtual void SendItemChanged(std::int32_t kind, ItemPtr item) = 0;
    // Hint 2 without sender: every form, the owning one included, hears it.
    virtual void SendAddedRemovedToAll(std::int32_t kind, ItemPtr item) = 0;
    // The id of the list, carried in the payloads it writes.
    virtual std::uint64_t ListId() const = 0;

protected:
    ~IClassRowsHost() = default;
};

// The rows of a class form's list: each row's data is the handle of a class
// attribute (a placeholder below a collapsed row carries its type class's
// handle), resolved on every use. It answers what each of the 13 cells shows,
// which cells may be edited (one rule for the editors, the shading, pasted
// text and cut), what an edit writes into the store, how siblings sort, and
// what a dropped or pasted class attribute or composite view attribute row
// becomes. No window is needed to ask it anything.
class ClassRows final : public ITreeListRowSource {
public:
    ClassRows(CVXClassStore& store, IUiDialogs& dialogs, IClassRowsHost& host);

    // The shown class, by handle; the form sets it before filling the rows.
    void SetShownClass(const ItemHandle& shownClass) { shown_ = shownClass; }
    const ItemHandle& ShownClassHandle() const { return shown_; }
    CCSClass* ShownClass() const;
    // The parent of the dialogs the rows open.
    void SetDialogParent(QWidget* parent) { dialogParent_ = parent; }
    CVXClassStore& Store() const { return store_; }

    // ---- What a row stands for ----------------------------------------------
    // The attribute's handle; a null handle for a placeholder or no row.
    ItemHandle AttributeHandle(const CTreeItem* row) const;
    // The row's live attribute; null for a placeholder, a dead item or no row.
    CCSClassAttribute* Attribute(const CTreeItem* row) const;
    // The class that holds the role (role attribute) or the attribute.
    CCSClass* OwnerClass(const CTreeItem* row) const;
    static CCSClass* OwnerClassOf(const CCSClassAttribute& attribute);
    // The owner class is the shown class.
    bool IsOwnRow(const CTreeItem* row) const;
    bool IsRoleRow(const CTreeItem* row) const;
    // The class the row's attribute leads to (role's class or Object type);
    // null when none or not found.
    static CCSClass* TypeClassOf(const CCSClassAttribute& attribute);
    // The attribute's position in the shown class's inheritance-ordered list;
    // the list's length when it is not there.
    std::size_t PositionInShownClass(const CCSClassAttribute& attribute) const;

    // ---- Cells ------------------------------------------------------------------
    std::wstring CellText(const CTreeItem& row, int columnId) override;
    // The one rule for the in-place editor, the shading, pasted text and cut:
    // an own row of an editable shown class, and the column's condition.
    bool IsCellEditable(const CTreeItem& row, int columnId) const;
    bool IsEditable(const CTreeItem& row, int columnId) override { return IsCellEditable(row, columnId); }
    ClassCellLook CellLook(const CTreeItem& row, int columnId, bool isCurrent) const;
    // The check columns' and multiplicity's value as painted ("True"/"False",
    // the image to draw): nothing for other columns.
    struct PaintedCell {
        int image = 0;
        std::wstring text;
    };
    std::optional<PaintedCell> PaintedCellOf(const CTreeItem& row, int columnId) const;
    // The text an editor of the cell starts with: the cell's, but the type
    // word (none for an Object or Enumeration) in Type.
    std::wstring EditorText(const CTreeItem& row, int columnId);
    // The cell's text before trimming; "1"/"0" for the check columns.
    static std::wstring AttributeCellText(const CCSClassAttribute& attribute, int columnId);
    // The enumeration's or class's name, or the type word.
    static std::wstring TypeText(const CCSClassAttribute& attribute);
    // Writes the text into the cell when IsCellEditable lets it; then the
    // row is redrawn and hint 1 kind 2 goes out with the form as sender.
    void SetCellText(CTreeItem& row, int columnId, const std::wstring& text) override;
    bool IsLive(const CTreeItem& row) override;
    int Compare(const CTreeItem& a, const CTreeItem& b, TreeListColumn column) override;
    // The cells' texts folded as Compare compares them (every cell the same
    // past the 13 columns); none for the shown class's order, or when a
    // sibling is a placeholder or a dead row.
    bool SortKeys(std::span<const std::unique_ptr<CTreeItem>> siblings, TreeListColumn column,
                  SiblingSortKeys& keys) override;

    // ---- Editors that open dialogs ------------------------------------------------
    // The choices of the list-only and typed combos, by column id.
    std::vector<std::wstring> ComboChoices(int columnId) const;
    static bool ComboTakesTyping(int columnId);
    // The disciplines dialog on the row's attribute, run by Post; on OK the
    // chosen list is written and the rows redrawn.
    void EditDisciplinesLater(const CTreeItem& row);

    // ---- Cut, paste and moves -------------------------------------------------------
    bool CanCutCell(const CTreeItem* row, int columnId) const;
    bool CanPasteText(const CTreeItem* row, int columnId) const;
    // Rows from the clipboard: the shown class is editable.
    bool CanPasteRows() const;

    bool MayDragRows() override { return true; }
    bool MayMoveRows(const CTreeItem* current, int currentColumnId) override;
    std::optional<TransferPayload> WriteRows(const CTreeItem* current) override;
    bool MayDropRows(const CTreeItem* target, const TransferPayload& payload) override;
    void DropRows(CTreeItem* target, const TransferPayload& payload, RowTransferEffect effect) override;
    void PasteRows(CTreeItem* current, const TransferPayload& payload, RowTransferEffect effect) override;

    // ---- Inserting a row ----------------------------------------------------------------
    // Steps of inserting an attribute next to a target row: the neighbour is
    // the target's attribute when the row is own; the new attribute always
    // goes to the shown class. Null, with the refusal shown, when the class
    // cannot take it there.
    CCSClassAttribute* InsertAttribute(const CTreeItem* target, bool after);
    // InsertAttribute, then its row (IClassRowsHost::AddAttributeRow).
    CTreeItem* InsertAttributeRow(const CTreeItem* target, bool after);

private:
    CCSClassAttribute* ResolveAttribute(const ItemHandle& handle) const;
    CCSCompositeViewAttribute* ResolveViewAttribute(const ItemHandle& handle) const;
    // An own row of an editable class, all its definitions writable, and a
    // current column that is not Name.
    bool IsMovableCell(const CTreeItem* current, int currentColumnId) const;
    // Shows the refusal the store left on the thread.
    void ShowRefusal() const;

    static std::wstring RoleCategory(const CCSClassAttribute& attribute);
    static std::wstring DisciplinesText(const CCSClassAttribute& attribute);

    void WriteCell(CCSClassAttribute& attribute, int columnId, const std::wstring& text);
    // Redraws the rows of the attribute and sends hint 1 kind 2.
    void AfterWrite(CCSClassAttribute& attribute);
    void Rename(CCSClassAttribute& attribute, const std::wstring& name);
    void WriteDefaultValue(CCSClassAttribute& attribute, const std::wstring& text);
    void WriteDefaultFixed(CCSClassAttribute& attribute, bool fixed);
    void WriteCloneFixed(CCSClassAttribute& attribute, bool fixed);
    void WriteType(CCSClassAttribute& attribute, const std::wstring& text);
    void WriteQuantityType(CCSClassAttribute& attribute, const std::wstring& text);
    void ChooseTypeLater(const ItemHandle& attributeHandle, bool enumeration);
    void ChooseQuantityTypeLater(const ItemHandle& attributeHandle);

    CCSClassAttribute* InsertPasted(CTreeItem* current);
    void PasteClassAttribute(CTreeItem* current, CCSClassAttribute& source, RowTransferEffect effect);
    void PasteViewAttribute(CTreeItem* current, const CCSCompositeViewAttribute& source);
    void FinishPaste(const ItemHandle& madeHandle);

    CVXClassStore& store_;
    IUiDialogs& dialogs_;
    IClassRowsHost& host_;
    ItemHandle shown_;
    QWidget* dialogParent_ = nullptr;
};
