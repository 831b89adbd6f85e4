/*
 * Shows the attributes of a composite view as a flat list and connects the generic tree list with
 * the rows object that knows the data. Rows carry store handles, and the rows object turns a
 * handle back into an attribute whenever a cell is drawn, edited or looked up. The rows object
 * decides what may be edited and with which editor, while the list places that editor and paints.
 * In return it calls the list back as its host to insert rows, open choosers and announce changes,
 * which go on to the form.
 */
#include "forms/compositeform/compositeviewtreelist.h"

#include "classstore/csbase.h"
#include "classstore/vxclassstore.h"
#include "forms/compositeform/compositeviewform.h"
#include "forms/treeitem.h"
#include "globalinclude/textref.h"
#include "shell/iuidialogs.h"
#include "viewsunits/cscompositeview.h"
#include "viewsunits/cscompositeviewattribute.h"

#include <QPainter>
#include <QTimer>

#include <cstddef>
#include <string>

namespace {

// Shading of the cells that may not be edited, unless current.
const QColor kCompositeLockedBackground(234, 234, 234);

// Leaves room for the widest image: the rearmost box of the stack starts 6 pixels from the cell's
// left edge and is 8 wide, so it ends near 14, clear of the text at 20.
constexpr int kCompositeMultiplicityTextLeft = 20;
constexpr int kCompositeMultiplicityImageSize = 14;

// The multiplicity images: one box for "1", a stack of three for "n".
void PaintCompositeMultiplicityImage(QPainter& painter, const QRect& cell, bool many)
{
    painter.save();
    painter.setPen(QColor(64, 64, 128));
    painter.setBrush(QColor(200, 210, 240));
    // Centres the image in the height of the cell: a cell 20 high puts it 3 pixels down, and the
    // box begins 3 below that.
    const int top = cell.top() + (cell.height() - kCompositeMultiplicityImageSize) / 2;
    const QRect box(cell.left() + 2, top + 3, kCompositeMultiplicityImageSize - 6, kCompositeMultiplicityImageSize - 6);
    // The rear boxes go first, because each box is filled and covers part of the one behind it.
    if (many) {
        painter.drawRect(box.translated(4, -3));
        painter.drawRect(box.translated(2, -1));
    }
    painter.drawRect(box.translated(0, 1));
    painter.restore();
}

} // namespace

CCompositeViewTreeList::CCompositeViewTreeList(CCompositeViewForm& form, CVXClassStore& store, ItemHandle view)
    : form_(form), rows_(store, view, *this)
{
    SetRowSource(&rows_);
}

CCompositeViewTreeList::~CCompositeViewTreeList()
{
    // The rows member is destroyed before the CTreeList base, so the base has to let go of the
    // pointer here.
    SetRowSource(nullptr);
}

// Appends to the rows already in the list without clearing them, so a second call would show each
// attribute twice. A view that is gone adds nothing.
void CCompositeViewTreeList::AddAttributeRows()
{
    const CCSCompositeView* view = rows_.View();
    if (view == nullptr) return;
    std::vector<CCSCompositeViewAttribute*> attributes;
    view->GetAttributes(attributes);
    for (const CCSCompositeViewAttribute* attribute : attributes) {
        InsertRootItem({}, 0, rows_.HandleOf(*attribute));
    }
}

// A null attribute finds no rows, even where a row's own attribute is gone and AttributeOf gives
// null too. Callers can therefore pass the result of a failed Resolve straight in.
std::vector<CTreeItem*> CCompositeViewTreeList::RowsOf(const CCSBase* attribute) const
{
    std::vector<CTreeItem*> found;
    for (const auto& root : Roots()) {
        if (attribute != nullptr && rows_.AttributeOf(*root) == attribute) found.push_back(root.get());
    }
    return found;
}

bool CCompositeViewTreeList::MayPaste() const
{
    if (!CanPaste()) return false;
    // Text on the clipboard takes precedence: its rule depends on the current row, and the rule
    // for copied rows is asked only when there is no text.
    return ClipboardHasText() ? rows_.MayPasteText(CurrentItem()) : rows_.MayPasteRows();
}

// The attribute must already be in the view, since its index there becomes the position of the
// row. This holds only while the list has one root row per attribute in the view's order.
CTreeItem* CCompositeViewTreeList::InsertAttributeRow(CCSCompositeViewAttribute& attribute)
{
    const CCSCompositeView* view = rows_.View();
    std::size_t index = 0;
    if (view == nullptr || !view->IndexOfAttribute(&attribute, index)) return nullptr;
    return InsertRootAt({}, 0, rows_.HandleOf(attribute), static_cast<int>(index));
}

void CCompositeViewTreeList::OnItemContextMenu(CTreeItem*)
{
    form_.ShowRowMenu();
}

void CCompositeViewTreeList::OnHeaderContextMenu()
{
    form_.ShowColumnMenu();
}

void CCompositeViewTreeList::BeginEdit(CTreeItem* item, int columnId, const QRect& cellRect)
{
    // The check comes before the editor is chosen, so a locked cell opens nothing.
    if (item == nullptr || !rows_.IsCellEditable(*item, columnId)) return;
    const CompositeCellEditor editor = rows_.EditorFor(*item, columnId);
    switch (editor.kind) {
    case CompositeCellEditor::EditBox:
        ShowInPlaceEdit(cellRect, editor.initialText);
        break;
    case CompositeCellEditor::DropDownList:
        // The flag tells whether the combo also takes typed text: false here, true for the
        // editable kind below.
        ShowInPlaceCombo(cellRect, editor.choices, false, editor.initialText);
        break;
    case CompositeCellEditor::EditableCombo:
        ShowInPlaceCombo(cellRect, editor.choices, true, editor.initialText);
        break;
    }
}

// Takes over the multiplicity column only; false leaves the other cells to the list's usual
// drawing. A text other than "1" or "n" gets no image but keeps the same indent, so the texts line
// up.
bool CCompositeViewTreeList::DrawCell(QPainter& painter, int columnId, const QRect& textRect, const CTreeItem& item)
{
    if (columnId != kCompositeMultiplicity) return false;
    const std::wstring text = rows_.CellText(item, columnId);
    if (text == L"1" || text == L"n") PaintCompositeMultiplicityImage(painter, textRect, text == L"n");
    painter.drawText(textRect.adjusted(kCompositeMultiplicityTextLeft, 1, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                     QString::fromStdWString(text));
    return true;
}

int CCompositeViewTreeList::GetCellColors(const CTreeItem& item, int columnId, bool isCurrent, bool, QColor& background,
                                          QColor&, QColor&)
{
    // The current cell is never shaded here, even when it is locked.
    if (!isCurrent && !rows_.IsCellEditable(item, columnId)) background = kCompositeLockedBackground;
    return 0;
}

// Keeps a handle instead of the row or the attribute, because either may be gone when the event
// loop gets to the timer. With the list as the timer's context, the call is dropped if the list is
// destroyed first.
void CCompositeViewTreeList::ChooseLater(const CTreeItem& row, CompositeChooser chooser)
{
    const CCSCompositeViewAttribute* attribute = rows_.AttributeOf(row);
    if (attribute == nullptr) return;
    const ItemHandle handle = rows_.HandleOf(*attribute);
    // The editor is still closing: its commit must not wait on a dialog.
    QTimer::singleShot(0, this, [this, handle, chooser] { RunChooser(handle, chooser); });
}

void CCompositeViewTreeList::RunChooser(ItemHandle attribute, CompositeChooser chooser)
{
    // Looks the attribute up afresh; if it was deleted since the request, no row is found and no
    // dialog opens.
    const CCSBase* live = rows_.Store().Resolve(attribute).item;
    const std::vector<CTreeItem*> rows = RowsOf(live);
    if (rows.empty()) return;
    // AttributeOf cannot give null here, as RowsOf returns only rows whose attribute matched a
    // live one.
    const CCSCompositeViewAttribute& shown = *rows_.AttributeOf(*rows.front());
    IUiDialogs& dialogs = form_.Dialogs();
    // Stays unset when the dialog is cancelled or the chosen item no longer resolves, and then the
    // attribute is left as it was.
    std::optional<std::wstring> name;
    if (chooser == CompositeChooser::QuantityType) {
        name = dialogs.ChooseQuantityType(TextRef(shown.GetQuantityType()).view(), this);
    } else {
        const bool enumeration = chooser == CompositeChooser::Enumeration;
        const COMCompositeViewAttribute* primary = shown.GetPrimaryDefinition();
        const wchar_t* preset = primary == nullptr ? nullptr
                                : enumeration     ? primary->EnumName.c_str()
                                                  : primary->ClassName.c_str();
        const std::optional<ItemHandle> chosen = dialogs.ChooseItem(
            enumeration ? ChooseItemKind::Enumeration : ChooseItemKind::Class, TextRef(preset).view(), this);
        const CCSBase* item = chosen.has_value() ? rows_.Store().Resolve(*chosen).item : nullptr;
        if (item != nullptr) name = std::wstring(TextRef(item->GetName()).view());
    }
    if (name.has_value()) rows_.TakeChoice(*rows.front(), chooser, *name);
}

void CCompositeViewTreeList::AnnounceRemoved(CCSCompositeViewAttribute& attribute)
{
    form_.AnnounceRemoved(attribute);
}

void CCompositeViewTreeList::AnnounceChanged(CCSClassViewAttribute& attribute)
{
    form_.AnnounceChanged(attribute);
}
