/*
 * Decides which cells can be edited and builds the in-place editor for those that can.
 * IsCellEditable is the common test: shading is its opposite, and EditorFor, the paste and cut
 * tests and SetCellText all ask it, so a changed rule takes effect in all of them. The choices
 * offered here come back as text to SetCellText, so the fixed type names and the "..." entries
 * must match what WriteType and WriteQuantityType recognize.
 */
#include "forms/classviewform/classviewrows.h"

#include "classstore/vxclassstore.h"
#include "forms/treeitem.h"
#include "globalinclude/ownedstringarray.h"
#include "globalinclude/textref.h"
#include "objectmodel/omtypes.h"
#include "platform/nocase.h"
#include "viewsunits/csclassview.h"
#include "viewsunits/csclassviewattribute.h"
#include "viewsunits/csquantitytype.h"

#include <string_view>

namespace {

std::wstring_view ClassViewEditorText(const wchar_t* text) { return TextRef(text).view(); }

} // namespace

bool ClassViewRows::IsCellEditable(const CTreeItem& row, int columnId)
{
    const CCSClassViewAttribute* attribute = AttributeOf(row);
    // No column is editable outside the shown view, whatever rights the attribute itself gives.
    if (attribute == nullptr || !InShownEditableView(*attribute)) return false;
    switch (columnId) {
    case kCvName:
    case kCvMultiplicity: return attribute->AllDefinitionsEditable();
    // Name, multiplicity and type need all definitions to be editable, the descriptive columns
    // only CanEdit. A node's type is closed in any case.
    case kCvType: return attribute->AllDefinitionsEditable() && !IsNode(*attribute);
    case kCvDisplayName:
    case kCvDescription:
    case kCvCategory:
    case kCvHelpText: return attribute->CanEdit();
    case kCvQuantityType: return attribute->GetDataType() == AttributeTypeReal && attribute->CanEdit();
    // Units belong to a quantity type, so an attribute without one has none to choose from.
    case kCvUnits: return attribute->CanEdit() && !ClassViewEditorText(attribute->GetQuantityType()).empty();
    // The Link column and negative column ids end here.
    default: return false;
    }
}

bool ClassViewRows::IsCellShaded(const CTreeItem& row, int columnId)
{
    return !IsCellEditable(row, columnId);
}

ClassViewCellEditor ClassViewRows::EditorFor(const CTreeItem& row, int columnId)
{
    using Kind = ClassViewCellEditor::Kind;
    const CCSClassViewAttribute* attribute = AttributeOf(row);
    // The default editor has Kind::None, which opens nothing.
    if (attribute == nullptr || !IsCellEditable(row, columnId)) return {};
    const std::wstring text = CellText(row, columnId);
    switch (columnId) {
    case kCvCategory: {
        ClassViewCellEditor editor{Kind::EditCombo, {}, text};
        if (const CVXClassStore* store = attribute->GetClassStore()) {
            for (const OwnedString& name : store->GetCategoryNames()) editor.choices.emplace_back(name.view());
        }
        return editor;
    }
    case kCvType:
        return {Kind::DropList,
                {L"String", L"Integer", L"Real", L"Boolean", L"Date", L"Binary", L"Enumeration..."},
                std::wstring(ClassViewEditorText(GetAttributeTypeName(attribute->GetDataType())))};
    case kCvMultiplicity:
        // The choice follows the image, so the list starts on what the cell draws.
        return {Kind::DropList, {L"1", L"n"}, MultiplicityImage(*attribute) == kCvImageMany ? L"n" : L"1"};
    case kCvQuantityType: return {Kind::EditCombo, QuantityTypeChoices(*attribute), text};
    case kCvUnits: {
        ClassViewCellEditor editor{Kind::DropList, {}, text};
        const CVXClassStore* store = attribute->GetClassStore();
        // With an unknown quantity type the list stays empty but still carries the current text.
        if (const CCSQuantityType* type =
                store != nullptr ? store->FindQuantityType(attribute->GetQuantityType()) : nullptr) {
            OwnedStringArray order;
            type->GetUOMDisplayOrder(order);
            for (const OwnedString& name : order) editor.choices.emplace_back(name.view());
        }
        return editor;
    }
    default: return {Kind::EditBox, {}, text};
    }
}

std::vector<std::wstring> ClassViewRows::QuantityTypeChoices(const CCSClassViewAttribute& attribute) const
{
    std::vector<std::wstring> choices;
    const std::wstring_view current = ClassViewEditorText(attribute.GetQuantityType());
    const CVXClassStore* store = attribute.GetClassStore();
    // Without a quantity type the recent names are offered. With a known one its family is: if
    // Depth and Height are based on Length, Depth gets Length, Height and "More...", and Length
    // gets Depth, Height and "More...". An unknown type gets "More..." alone.
    if (current.empty()) {
        OwnedStringArray recent;
        CVXClassStore::GetRecentTypeNames(recent);
        for (const OwnedString& name : recent) choices.emplace_back(name.view());
    } else if (const CCSQuantityType* known = store != nullptr ? store->FindQuantityType(attribute.GetQuantityType())
                                                               : nullptr) {
        const CCSQuantityType* base = known->GetBaseType();
        // A type without a base counts as its own base, so its name finds the types derived from
        // it.
        const std::wstring_view baseName = ClassViewEditorText(base != nullptr ? base->GetName() : known->GetName());
        if (!vx::EqualNoCase(baseName, current)) choices.emplace_back(baseName);
        for (const auto& entry : store->Index<CCSQuantityType>()) {
            const CCSQuantityType* type = entry.item.get();
            // Base types are skipped because the family's own base has already been added above,
            // unless it is the current type.
            if (type->IsBaseType() || vx::EqualNoCase(ClassViewEditorText(type->GetName()), current)) continue;
            if (vx::EqualNoCase(ClassViewEditorText(type->GetBaseTypeName()), baseName)) {
                choices.emplace_back(ClassViewEditorText(type->GetName()));
            }
        }
    }
    choices.emplace_back(kClassViewMoreChoice);
    return choices;
}
