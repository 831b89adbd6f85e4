/*
 * Supplies the composite view list with its cell texts, editors, edit rules, sort order and
 * transfer data. The view and the attributes are held as handles and resolved through the store on
 * each use, so an item that has gone shows up as null and not as a dangling pointer. An edit runs
 * from EditorFor to SetCellText, which writes to the attribute or asks the host for a chooser; the
 * chosen name comes back later through TakeChoice.
 */
#include "forms/compositeform/compositeviewrows.h"

#include "classstore/csbase.h"
#include "classstore/csclass.h"
#include "classstore/csclassattribute.h"
#include "classstore/editresult.h"
#include "classstore/vxclassstore.h"
#include "forms/compositeform/compositeviewrowtexts.h"
#include "forms/treeitem.h"
#include "globalinclude/ownedstringarray.h"
#include "globalinclude/textref.h"
#include "objectmodel/libraryreadercodes.h"
#include "objectmodel/omtypes.h"
#include "platform/nocase.h"
#include "viewsunits/cscompositeview.h"
#include "viewsunits/cscompositeviewattribute.h"
#include "viewsunits/csenumeration.h"

#include <cstddef>
#include <limits>
#include <variant>

namespace {

// Null unless both the handle and the item it resolves to are of the wanted kind. The item's own
// type is tested because the cast to T is unchecked.
template <class T>
T* ResolveCompositeKind(const CVXClassStore& store, const ItemHandle& handle, CSItemType kind)
{
    if (handle.kind != kind) return nullptr;
    CCSBase* item = store.Resolve(handle).item;
    return item != nullptr && item->GetType() == kind ? static_cast<T*>(item) : nullptr;
}

// The position of a row's attribute in the view; rows whose attribute is gone
// sort last.
std::size_t CompositeRowPosition(const CCSCompositeView* view, const CCSCompositeViewAttribute* attribute)
{
    std::size_t position = std::numeric_limits<std::size_t>::max();
    if (view != nullptr && attribute != nullptr && !view->IndexOfAttribute(attribute, position)) {
        // The maximum is set again because a failed IndexOfAttribute may have left something else
        // in position.
        position = std::numeric_limits<std::size_t>::max();
    }
    return position;
}

// WriteType gets the picked text back and compares it exactly with kEnumerationChoice and
// kObjectChoice, so the two entries ending in dots have to agree with those constants.
const std::vector<std::wstring> kCompositeTypeChoices{L"String", L"Integer", L"Real",       L"Boolean",
                                                      L"Date",   L"Binary",  L"Enumeration...", L"Object..."};

} // namespace

CompositeViewRows::CompositeViewRows(CVXClassStore& store, ItemHandle view, ICompositeViewRowsHost& host)
    : store_(store), view_(view), host_(host)
{
}

CCSCompositeView* CompositeViewRows::View() const
{
    return ResolveCompositeKind<CCSCompositeView>(store_, view_, ItemCompositeView);
}

CCSCompositeViewAttribute* CompositeViewRows::AttributeOf(const CTreeItem& row) const
{
    const auto* handle = std::get_if<ItemHandle>(&row.data);
    // A row whose data is not an item handle has no attribute.
    if (handle == nullptr) return nullptr;
    return ResolveCompositeKind<CCSCompositeViewAttribute>(store_, *handle, ItemCompositeViewAttribute);
}

ItemHandle CompositeViewRows::HandleOf(const CCSCompositeViewAttribute& attribute) const
{
    return store_.HandleOf(attribute);
}

// True only for an attribute the view itself owns while the view can be edited. It also
// establishes that AttributeOf finds the attribute, which IsCellEditable and MayMoveRows rely on
// when they dereference it.
bool CompositeViewRows::RowOfEditableView(const CTreeItem& row) const
{
    const CCSCompositeViewAttribute* attribute = AttributeOf(row);
    const CCSCompositeView* view = View();
    return attribute != nullptr && view != nullptr && attribute->GetCompositeView() == view && view->CanEdit();
}

// Name, type, multiplicity and route need all of the attribute's definitions to be editable, while
// description and category need only CanEdit. Quantity type has the strict rule and also requires
// a Real attribute. Columns not listed are read-only.
bool CompositeViewRows::IsCellEditable(const CTreeItem& row, int columnId) const
{
    if (!RowOfEditableView(row)) return false;
    const CCSCompositeViewAttribute& attribute = *AttributeOf(row);
    switch (columnId) {
    case kCompositeName:
    case kCompositeType:
    case kCompositeMultiplicity:
    case kCompositeRoute:
        return attribute.AllDefinitionsEditable();
    case kCompositeDescription:
    case kCompositeCategory:
        return attribute.CanEdit();
    case kCompositeQuantityType:
        return attribute.AllDefinitionsEditable() && attribute.GetDataType() == AttributeTypeReal;
    default:
        return false;
    }
}

CompositeCellEditor CompositeViewRows::EditorFor(const CTreeItem& row, int columnId) const
{
    CompositeCellEditor editor;
    const CCSCompositeViewAttribute* attribute = AttributeOf(row);
    if (attribute == nullptr) return editor;
    editor.initialText = CompositeCellText(*attribute, columnId);
    switch (columnId) {
    case kCompositeType:
        editor.kind = CompositeCellEditor::DropDownList;
        editor.choices = kCompositeTypeChoices;
        // The cell may show the name of an enumeration or class, which is not in the drop-down
        // list, so the editor starts from the name of the data type instead.
        editor.initialText = TextRef(GetAttributeTypeName(attribute->GetDataType())).view();
        break;
    case kCompositeMultiplicity:
        editor.kind = CompositeCellEditor::DropDownList;
        editor.choices = {L"1", L"n"};
        editor.initialText = attribute->IsScalar() ? L"1" : L"n";
        break;
    case kCompositeQuantityType: {
        editor.kind = CompositeCellEditor::EditableCombo;
        OwnedStringArray recent;
        CVXClassStore::GetRecentTypeNames(recent);
        for (const OwnedString& name : recent) editor.choices.emplace_back(name.view());
        // The last choice is a command, not a type name: SetCellText recognises it and opens the
        // chooser.
        editor.choices.emplace_back(kMoreChoice);
        break;
    }
    case kCompositeCategory:
        editor.kind = CompositeCellEditor::EditableCombo;
        for (const OwnedString& name : store_.GetCategoryNames()) editor.choices.emplace_back(name.view());
        break;
    default:
        break;
    }
    return editor;
}

std::wstring CompositeViewRows::CellText(const CTreeItem& row, int columnId)
{
    const CCSCompositeViewAttribute* attribute = AttributeOf(row);
    return attribute != nullptr ? CompositeCellText(*attribute, columnId) : std::wstring();
}

void CompositeViewRows::SetCellText(CTreeItem& row, int columnId, const std::wstring& text)
{
    CCSCompositeViewAttribute* attribute = AttributeOf(row);
    // Editability is tested again on writing, so text that arrives for a read-only cell is
    // dropped.
    if (attribute != nullptr && IsCellEditable(row, columnId)) {
        switch (columnId) {
        case kCompositeName:
            WriteName(*attribute, text);
            break;
        case kCompositeDescription:
            AllowRefusal(attribute->SetDescription(text.c_str()));
            break;
        case kCompositeType:
            WriteType(row, *attribute, text);
            break;
        case kCompositeMultiplicity:
            AllowRefusal(attribute->SetMultiplicity(text.c_str()));
            break;
        case kCompositeQuantityType:
            if (vx::EqualNoCase(text, kMoreChoice)) {
                // The cell keeps its old value for now; the host runs the chooser later, and
                // TakeChoice stores the result.
                host_.ChooseLater(row, CompositeChooser::QuantityType);
            } else {
                AllowRefusal(attribute->SetQuantityTypeName(text.c_str()));
                CVXClassStore::AddRecentTypeName(text.c_str());
            }
            break;
        case kCompositeRoute:
            AllowRefusal(attribute->SetRoute(text.c_str()));
            break;
        case kCompositeCategory:
            AllowRefusal(attribute->SetCategoryName(text.c_str()));
            store_.AddCategoryName(text.c_str());
            break;
        default:
            break;
        }
    }
    // Redraws even when nothing was written, so that a refused or dropped edit gives way to the
    // stored text.
    host_.RedrawRow(row);
}

void CompositeViewRows::WriteName(CCSCompositeViewAttribute& attribute, const std::wstring& text)
{
    // Bindings map attributes by name, so a second attribute of a name would
    // take the first one's mappings.
    const CCSCompositeViewAttribute* holder = attribute.GetCompositeView()->FindAttribute(text.c_str());
    // Finding the attribute itself is no clash, so entering its present name again goes through.
    // An empty text skips the check and is left to SetName to accept or refuse.
    if (!text.empty() && holder != nullptr && holder != &attribute) {
        ShowCompositeNameTaken(text);
        return;
    }
    AllowRefusal(attribute.SetName(text.c_str()));
}

// The order of the tests decides what an ambiguous text means: chooser entries first, then
// built-in types, then enumerations, then classes. If an enumeration and a class are both called
// "Status", typing that name picks the enumeration. A text that matches none of them, or is empty,
// changes nothing.
void CompositeViewRows::WriteType(CTreeItem& row, CCSCompositeViewAttribute& attribute, const std::wstring& text)
{
    if (text.empty()) return;
    if (text == kEnumerationChoice) {
        host_.ChooseLater(row, CompositeChooser::Enumeration);
    } else if (text == kObjectChoice) {
        host_.ChooseLater(row, CompositeChooser::Class);
    } else if (const AttributeType type = ParseAttributeType(text.c_str()); type != AttributeTypeNotSet) {
        AllowRefusal(attribute.SetDataType(type));
    } else if (store_.FindItem<CCSEnumeration>(text.c_str()) != nullptr) {
        AllowRefusal(attribute.SetEnumName(text.c_str()));
    } else if (store_.FindClass(text.c_str()) != nullptr) {
        AllowRefusal(attribute.SetClassName(text.c_str()));
    }
}

void CompositeViewRows::TakeChoice(const CTreeItem& row, CompositeChooser chooser, const std::wstring& name)
{
    CCSCompositeViewAttribute* attribute = AttributeOf(row);
    const int column = chooser == CompositeChooser::QuantityType ? kCompositeQuantityType : kCompositeType;
    // The attribute and its edit rules are checked afresh because either may have changed since
    // the chooser was asked for. Quantity type, for instance, is refused if the attribute is no
    // longer Real.
    if (attribute == nullptr || !IsCellEditable(row, column)) return;
    switch (chooser) {
    case CompositeChooser::Enumeration:
        AllowRefusal(attribute->SetEnumName(name.c_str()));
        break;
    case CompositeChooser::Class:
        AllowRefusal(attribute->SetClassName(name.c_str()));
        break;
    case CompositeChooser::QuantityType:
        AllowRefusal(attribute->SetQuantityTypeName(name.c_str()));
        CVXClassStore::AddRecentTypeName(name.c_str());
        break;
    }
    host_.RedrawRow(row);
}

int CompositeViewRows::Compare(const CTreeItem& a, const CTreeItem& b, TreeListColumn column)
{
    // A negative column id means unsorted, which restores the view's own order. Position 2 comes
    // before position 5, and a row whose attribute is gone holds the maximum and comes last; two
    // such rows compare equal.
    if (column.id < 0) {
        const CCSCompositeView* view = View();
        const std::size_t first = CompositeRowPosition(view, AttributeOf(a));
        const std::size_t second = CompositeRowPosition(view, AttributeOf(b));
        return first < second ? -1 : (first > second ? 1 : 0);
    }
    // Cells compare as text without regard to case, so "10" sorts before "9".
    return vx::CompareNoCase(CellText(a, column.id), CellText(b, column.id));
}

bool CompositeViewRows::MayMoveRows(const CTreeItem* current, int currentColumnId)
{
    // The name column rules out moving whatever the row is. The view test comes before the
    // dereference below, which needs an attribute that was found.
    if (currentColumnId == kCompositeName || current == nullptr || !RowOfEditableView(*current)) return false;
    return AttributeOf(*current)->AllDefinitionsEditable();
}

// Carries just the current row, as a handle to its attribute. It asks for no edit rights, so rows
// of a read-only view can still be copied.
std::optional<TransferPayload> CompositeViewRows::WriteRows(const CTreeItem* current)
{
    const CCSCompositeViewAttribute* attribute = current != nullptr ? AttributeOf(*current) : nullptr;
    if (attribute == nullptr) return std::nullopt;
    return TransferPayload(FormRowTransfer(ItemCompositeViewAttribute, HandleOf(*attribute)));
}

// Text needs a current row to go into, and one owned by this editable view.
bool CompositeViewRows::MayPasteText(const CTreeItem* current) const
{
    return current != nullptr && RowOfEditableView(*current);
}

// Rows need only an editable view, so they can also be pasted into an empty list.
bool CompositeViewRows::MayPasteRows() const
{
    const CCSCompositeView* view = View();
    return view != nullptr && view->CanEdit();
}
