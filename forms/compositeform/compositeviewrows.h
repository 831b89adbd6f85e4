#pragma once

#include "classstore/itemhandle.h"
#include "forms/treelistrowsource.h"

#include <optional>
#include <string>
#include <vector>

class CCSClass;
class CCSClassAttribute;
class CCSClassViewAttribute;
class CCSCompositeView;
class CCSCompositeViewAttribute;
class CTreeItem;
class CVXClassStore;

// The columns of the composite view list by id.
enum CompositeViewColumn : int {
    kCompositeName,
    kCompositeDescription,
    kCompositeType,
    kCompositeMultiplicity,
    kCompositeQuantityType,
    kCompositeRoute,
    kCompositeCategory,
    kCompositeColumnCount
};

// A class attribute row dragged from a class form: the class the form shows
// and the attributes from the top-level row down to the dragged one.
struct ClassRowDrop {
    CCSClass* sourceClass = nullptr;
    std::vector<CCSClassAttribute*> chain;

    CCSClassAttribute* Dragged() const { return chain.empty() ? nullptr : chain.back(); }
};

// The in-place editor a cell opens.
struct CompositeCellEditor {
    enum Kind { EditBox, DropDownList, EditableCombo };
    Kind kind = EditBox;
    std::vector<std::wstring> choices;
    std::wstring initialText;
};

// The choosers a Type or Quantity Type edit asks for; they run once the editor
// has closed.
enum class CompositeChooser { Enumeration, Class, QuantityType };

// What the rows need of the list and form around them: rows made and shown,
// the drop menu, the choosers and the document's hints.
class ICompositeViewRowsHost {
public:
    // A row for the attribute at its place among the rows; null when the view
    // does not list it.
    virtual CTreeItem* InsertAttributeRow(CCSCompositeViewAttribute& attribute) = 0;
    virtual void SelectRow(CTreeItem& row) = 0;
    virtual void EditCurrentCell() = 0;
    virtual void RedrawRow(const CTreeItem& row) = 0;
    // A class attribute row dropped on the row: the drop menu at the drop point.
    virtual void ShowClassRowDropMenu(CTreeItem& dropRow, const ClassRowDrop& drop) = 0;
    // The chooser for the row's attribute, once the editor has closed.
    virtual void ChooseLater(const CTreeItem& row, CompositeChooser chooser) = 0;
    // The composite view attribute leaves every form (no sender).
    virtual void AnnounceRemoved(CCSCompositeViewAttribute& attribute) = 0;
    // The class view attribute changed; this form is the sender.
    virtual void AnnounceChanged(CCSClassViewAttribute& attribute) = 0;

protected:
    ~ICompositeViewRowsHost() = default;
};

// The rows of a composite view form: one top-level row per attribute of the
// shown view, each holding the attribute's handle. Decides what each cell
// shows, which cells may be edited and with which editor, writes edits,
// sorts, and takes rows dragged or pasted from composite view, class view and
// class forms.
class CompositeViewRows final : public ITreeListRowSource {
public:
    CompositeViewRows(CVXClassStore& store, ItemHandle view, ICompositeViewRowsHost& host);

    CVXClassStore& Store() const { return store_; }
    // The view whose attributes the rows show.
    void SetView(ItemHandle view) { view_ = view; }
    // The shown view while it lives.
    CCSCompositeView* View() const;
    // The row's attribute while it lives.
    CCSCompositeViewAttribute* AttributeOf(const CTreeItem& row) const;
    // The attribute's row data.
    ItemHandle HandleOf(const CCSCompositeViewAttribute& attribute) const;

    // The one test of a cell's editability: the editor, the shading, a text
    // paste and a cut all follow it.
    bool IsCellEditable(const CTreeItem& row, int columnId) const;
    CompositeCellEditor EditorFor(const CTreeItem& row, int columnId) const;

    // ITreeListRowSource
    std::wstring CellText(const CTreeItem& row, int columnId) override;
    void SetCellText(CTreeItem& row, int columnId, const std::wstring& text) override;
    bool IsEditable(const CTreeItem& row, int columnId) override { return IsCellEditable(row, columnId); }
    bool IsLive(const CTreeItem& row) override { return AttributeOf(row) != nullptr; }
    int Compare(const CTreeItem& a, const CTreeItem& b, TreeListColumn column) override;
    bool MayDragRows() override { return true; }
    bool MayMoveRows(const CTreeItem* current, int currentColumnId) override;
    std::optional<TransferPayload> WriteRows(const CTreeItem* current) override;
    bool MayDropRows(const CTreeItem* target, const TransferPayload& payload) override;
    void DropRows(CTreeItem* target, const TransferPayload& payload, RowTransferEffect effect) override;
    void PasteRows(CTreeItem* current, const TransferPayload& payload, RowTransferEffect effect) override;

    // The private-format paste rule; text needs a row of the shown, editable view.
    bool MayPasteText(const CTreeItem* current) const;
    bool MayPasteRows() const;

    // A chooser's answer for the row: the enumeration's or class's name, or
    // the quantity type's.
    void TakeChoice(const CTreeItem& row, CompositeChooser chooser, const std::wstring& name);

    // The class attribute row a kind-2 payload names; none for another payload
    // or one whose items are gone.
    std::optional<ClassRowDrop> ResolveClassRow(const TransferPayload& payload) const;
    // Whether a class form's row may drop here: the class is the view's class
    // or one of its subclasses.
    bool AcceptsClassRow(const ClassRowDrop& drop) const;

    // A new attribute without a name before or after the row's (none: at the
    // top); null when the view refuses it there.
    CCSCompositeViewAttribute* CreateAttribute(const CTreeItem* anchor, bool after);
    // The same, with its row; null when the view refuses.
    CTreeItem* InsertAttribute(const CTreeItem* anchor, bool after);

private:
    // Whether the row's attribute belongs to the shown view and that view may be edited.
    bool RowOfEditableView(const CTreeItem& row) const;
    void WriteType(CTreeItem& row, CCSCompositeViewAttribute& attribute, const std::wstring& text);
    void WriteName(CCSCompositeViewAttribute& attribute, const std::wstring& text);
    void DropAttribute(CTreeItem* target, const TransferPayload& payload, RowTransferEffect effect);
    // The target is the current row; none in an empty list.
    void DropCompositeAttribute(CTreeItem* target, CCSCompositeViewAttribute& dropped, RowTransferEffect effect);
    void DropClassViewAttribute(CTreeItem* target, CCSClassViewAttribute& dropped);
    // A new attribute after the target, else before it; null when neither may be.
    CTreeItem* InsertNextTo(const CTreeItem* target);

    CVXClassStore& store_;
    ItemHandle view_;
    ICompositeViewRowsHost& host_;
};
