/*
 * Turns a class attribute into the text, look, images and combo entries of its row, one column at
 * a time. AttributeCellText picks the raw text for a column, and CellText trims it for display.
 * The editing side starts from IsCellEditable, which CellLook uses for shading and SetCellText
 * asks again before it writes. Columns are told apart by the CCSClassAttribute column ids, and an
 * id a switch does not list gives an empty or negative answer.
 */
#include "forms/classform/classrows.h"

#include "classstore/csassociation.h"
#include "classstore/csclass.h"
#include "classstore/vxclassstore.h"
#include "forms/treeitem.h"
#include "objectmodel/omassociation.h"
#include "objectmodel/omtypes.h"

#include <string_view>

namespace {

// A null text becomes an empty string here, because building a std::wstring from a null pointer is
// undefined.
std::wstring ClassCellOf(const wchar_t* text) { return text != nullptr ? std::wstring(text) : std::wstring(); }

// Cells show no trailing line breaks or blanks.
std::wstring ClassTrimmedCellEnd(std::wstring text)
{
    // For "Mass \r\n" the last kept character is at index 3, so erasing starts at 4 and leaves
    // "Mass". Text made only of these characters finds npos and is erased from 0. Tabs are not in
    // the set and stay.
    const std::size_t end = text.find_last_not_of(L"\r\n ");
    text.erase(end == std::wstring::npos ? 0 : end + 1);
    return text;
}

// The digits match what ClassFlagValue reads back when a flag cell is written.
const wchar_t* ClassFlagText(bool set) { return set ? L"1" : L"0"; }

} // namespace

// An enumeration or object attribute shows the name of its enumeration or class instead of the
// type word. ChooseTypeLater passes the same text to its dialog as the preset.
std::wstring ClassRows::TypeText(const CCSClassAttribute& attribute)
{
    switch (attribute.GetDataType()) {
    case AttributeTypeEnumeration: return ClassCellOf(attribute.GetEnumName());
    case AttributeTypeObject: return ClassCellOf(attribute.GetClassName());
    default: return ClassCellOf(GetAttributeTypeName(attribute.GetDataType()));
    }
}

// Only for role attributes: the association is used without a null check, so the caller tests
// IsRoleAttribute first.
std::wstring ClassRows::RoleCategory(const CCSClassAttribute& attribute)
{
    const COMAssociation* primary = attribute.GetAssociation()->GetPrimaryDefinition();
    return primary != nullptr ? ClassCellOf(primary->CategoryName.c_str()) : std::wstring();
}

// Joins the names with a comma and a blank, a form ClassSplitDisciplines can take apart again when
// the cell is written.
std::wstring ClassRows::DisciplinesText(const CCSClassAttribute& attribute)
{
    OwnedStringArray names;
    attribute.GetDisciplines(names);
    std::wstring joined;
    for (const OwnedString& name : names) {
        if (!joined.empty()) joined += L", ";
        joined += name.view();
    }
    return joined;
}

// The text comes back untrimmed. CellText and SortKeys each cut the end themselves, so rows sort
// by what their cells show.
std::wstring ClassRows::AttributeCellText(const CCSClassAttribute& attribute, int columnId)
{
    const bool role = attribute.IsRoleAttribute();
    switch (columnId) {
    case CCSClassAttribute::ColumnName: return ClassCellOf(attribute.GetName());
    case CCSClassAttribute::ColumnSource: {
        const CCSClass* owner = OwnerClassOf(attribute);
        return owner != nullptr ? ClassCellOf(owner->GetName()) : std::wstring();
    }
    case CCSClassAttribute::ColumnDisplayName: return ClassCellOf(attribute.GetDisplayName());
    case CCSClassAttribute::ColumnDescription: return ClassCellOf(attribute.GetDescription());
    case CCSClassAttribute::ColumnCategory:
        return role ? RoleCategory(attribute) : ClassCellOf(attribute.GetCategoryName());
    case CCSClassAttribute::ColumnDisciplines: return DisciplinesText(attribute);
    case CCSClassAttribute::ColumnType: return TypeText(attribute);
    case CCSClassAttribute::ColumnMultiplicity: return attribute.IsSingleValued() ? L"1" : L"n";
    case CCSClassAttribute::ColumnDefaultValue: return ClassCellOf(attribute.GetDefaultValue());
    // A role shows "0" whatever its flag holds; PaintedCellOf applies the same rule, so text and
    // image agree.
    case CCSClassAttribute::ColumnDefaultFixed: return ClassFlagText(!role && attribute.IsDefaultFixed());
    case CCSClassAttribute::ColumnQuantityType: return ClassCellOf(attribute.GetQuantityTypeName());
    case CCSClassAttribute::ColumnCaseFixed: return ClassFlagText(attribute.IsCaseFixed());
    case CCSClassAttribute::ColumnCloneFixed: return ClassFlagText(attribute.IsCloneFixed());
    default: return {};
    }
}

std::wstring ClassRows::CellText(const CTreeItem& row, int columnId)
{
    const CCSClassAttribute* attribute = Attribute(&row);
    if (attribute == nullptr) return {};
    return ClassTrimmedCellEnd(AttributeCellText(*attribute, columnId));
}

// An attribute can be edited only in the class that owns it, so inherited rows are refused before
// the column is looked at. The columns then split into those that need every definition writable
// and those content with IsEditable.
bool ClassRows::IsCellEditable(const CTreeItem& row, int columnId) const
{
    CCSClassAttribute* attribute = Attribute(&row);
    const CCSClass* shown = ShownClass();
    if (attribute == nullptr || shown == nullptr || OwnerClassOf(*attribute) != shown || !shown->IsEditable()) {
        return false;
    }
    switch (columnId) {
    case CCSClassAttribute::ColumnName:
    case CCSClassAttribute::ColumnType:
    case CCSClassAttribute::ColumnMultiplicity:
    case CCSClassAttribute::ColumnDefaultFixed: return attribute->AreAllDefinitionsWritable();
    case CCSClassAttribute::ColumnQuantityType:
        // A quantity type can be edited only while the data type is real.
        return attribute->AreAllDefinitionsWritable() && attribute->GetDataType() == AttributeTypeReal;
    case CCSClassAttribute::ColumnDisplayName:
    case CCSClassAttribute::ColumnDescription:
    case CCSClassAttribute::ColumnCategory:
    case CCSClassAttribute::ColumnDisciplines:
    case CCSClassAttribute::ColumnDefaultValue:
    case CCSClassAttribute::ColumnCaseFixed:
    case CCSClassAttribute::ColumnCloneFixed: return attribute->IsEditable();
    // The source column ends here: its text is derived from the owner class and has nothing to
    // write to.
    default: return false;
    }
}

// Inheritance is tested first, so an inherited cell keeps an inherited look even when current. In
// an own row the current cell is Normal even if it cannot be edited; Shaded is left for the other
// read-only cells.
ClassCellLook ClassRows::CellLook(const CTreeItem& row, int columnId, bool isCurrent) const
{
    if (!IsOwnRow(&row)) return isCurrent ? ClassCellLook::InheritedCurrent : ClassCellLook::Inherited;
    if (isCurrent || IsCellEditable(row, columnId)) return ClassCellLook::Normal;
    return ClassCellLook::Shaded;
}

// No value means that the row has no attribute or the column is not drawn with an image. Flags
// carry "True" or "False" here, while CellText gives "1" or "0" for the same cell.
std::optional<ClassRows::PaintedCell> ClassRows::PaintedCellOf(const CTreeItem& row, int columnId) const
{
    const CCSClassAttribute* attribute = Attribute(&row);
    if (attribute == nullptr) return std::nullopt;
    bool set = false;
    switch (columnId) {
    case CCSClassAttribute::ColumnMultiplicity:
        if (attribute->IsSingleValued()) return PaintedCell{kImageSingleValued, L"1"};
        return PaintedCell{kImageMultiValued, L"n"};
    case CCSClassAttribute::ColumnDefaultFixed:
        set = !attribute->IsRoleAttribute() && attribute->IsDefaultFixed();
        break;
    case CCSClassAttribute::ColumnCaseFixed: set = attribute->IsCaseFixed(); break;
    case CCSClassAttribute::ColumnCloneFixed: set = attribute->IsCloneFixed(); break;
    default: return std::nullopt;
    }
    return PaintedCell{set ? kImageChecked : kImageUnchecked, set ? L"True" : L"False"};
}

// The type column is the exception: its cell may show an enumeration or class name, but the editor
// starts with the type word.
std::wstring ClassRows::EditorText(const CTreeItem& row, int columnId)
{
    const CCSClassAttribute* attribute = Attribute(&row);
    if (attribute == nullptr) return {};
    if (columnId == CCSClassAttribute::ColumnType) return ClassCellOf(GetAttributeTypeName(attribute->GetDataType()));
    return CellText(row, columnId);
}

std::vector<std::wstring> ClassRows::ComboChoices(int columnId) const
{
    std::vector<std::wstring> choices;
    switch (columnId) {
    case CCSClassAttribute::ColumnType:
        // The last two entries are not types. WriteType recognises them by their text and opens a
        // dialog, so both places must use the same constants.
        choices = {L"String", L"Integer", L"Real", L"Boolean", L"Date", L"Binary", kChooseEnumeration,
                   kChooseClass};
        break;
    case CCSClassAttribute::ColumnMultiplicity: choices = {L"1", L"n"}; break;
    case CCSClassAttribute::ColumnCategory:
        for (const OwnedString& name : store_.GetCategoryNames()) choices.emplace_back(name.view());
        break;
    case CCSClassAttribute::ColumnQuantityType: {
        OwnedStringArray recent;
        CVXClassStore::GetRecentTypeNames(recent);
        for (const OwnedString& name : recent) choices.emplace_back(name.view());
        // Comes after the recent names and is caught by WriteQuantityType, which opens a dialog
        // instead of storing it.
        choices.emplace_back(kChooseQuantityType);
        break;
    }
    default: break;
    }
    return choices;
}

// These are the two columns whose lists grow with use: WriteCell adds a category to the store, and
// WriteQuantityType adds to the recent names.
bool ClassRows::ComboTakesTyping(int columnId)
{
    return columnId == CCSClassAttribute::ColumnCategory || columnId == CCSClassAttribute::ColumnQuantityType;
}
