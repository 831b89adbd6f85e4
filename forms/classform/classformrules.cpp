/*
 * Holds the class form's command rules as functions of a cell snapshot and the store, so they can
 * be asked without a window. Most of the permission checks rest on whether the row's attribute
 * belongs to the shown class, and then let the class or attribute decide. The rest finds what Open
 * Class leads to, and reads or writes disciplines and custom properties, with role attributes
 * handled apart because their association stands behind them.
 */
#include "forms/classform/classformrules.h"

#include "classstore/csassociation.h"
#include "classstore/csclass.h"
#include "classstore/csclassattribute.h"
#include "classstore/definitionlibrary.h"
#include "classstore/disciplinelist.h"
#include "classstore/vxclassstore.h"
#include "forms/classform/classrows.h"
#include "forms/treeitem.h"
#include "viewsunits/csenumeration.h"

#include <cstddef>

CCSClassAttribute* ClassFormRowAttribute(const CVXClassStore& store, const CTreeItem& row)
{
    const ItemHandle* handle = std::get_if<ItemHandle>(&row.data);
    if (handle == nullptr || handle->kind != ItemAttribute) return nullptr;
    // The kind check above is what makes this cast valid. A handle whose attribute is gone
    // resolves to null.
    return static_cast<CCSClassAttribute*>(store.Resolve(*handle).item);
}

// True also guarantees that both shown and attribute are non-null; the rules below dereference
// them after this check alone.
bool IsOwnRow(const ClassFormCell& cell)
{
    if (cell.attribute == nullptr || cell.shown == nullptr) return false;
    return ClassRows::OwnerClassOf(*cell.attribute) == cell.shown;
}

namespace {

// The current attribute stands first in the shown class's inherited order.
bool ClassFormRowStandsFirst(const ClassFormCell& cell)
{
    std::size_t index = 0;
    // The return value must be tested too: index starts at 0, so an attribute missing from the
    // class could otherwise pass for the first one.
    return cell.shown->FindAttributeIndex(cell.attribute, index) && index == 0;
}

} // namespace

bool MayInsertBefore(const ClassFormCell& cell)
{
    if (cell.shown == nullptr) return false;
    // With no current row, as in an empty list, the question is whether the class takes an
    // attribute without a neighbour.
    if (!cell.row) return cell.shown->CanInsertAttribute(nullptr, false);
    if (cell.attribute == nullptr) return false;
    if (IsOwnRow(cell)) return cell.shown->CanInsertAttribute(cell.attribute, false);
    // Suppose the rows are a1 and a2, inherited, then the class's own b1. Insert Before is
    // possible on a1 (to the top) and on b1, but not on a2, whose place lies among another class's
    // attributes.
    return ClassFormRowStandsFirst(cell) && cell.shown->CanInsertAttribute(nullptr, false);
}

bool MayInsertAfter(const ClassFormCell& cell)
{
    // Unlike Insert Before, this needs a current row of the shown class, so it is refused on an
    // empty list and on every inherited row.
    return IsOwnRow(cell) && cell.shown->CanInsertAttribute(cell.attribute, true);
}

bool InsertBeforeTakesRow(const ClassFormCell& cell)
{
    return IsOwnRow(cell);
}

bool MayMoveUp(const ClassFormCell& cell)
{
    // In a sorted list the rows do not stand in the class's order, so moving up or down by one
    // would not match what is seen.
    return !cell.sorted && IsOwnRow(cell) && cell.shown->CanMoveAttributeUp(cell.attribute);
}

bool MayMoveDown(const ClassFormCell& cell)
{
    return !cell.sorted && IsOwnRow(cell) && cell.shown->CanMoveAttributeDown(cell.attribute);
}

bool MayChooseSubclass(const ClassFormCell& cell)
{
    // Ownership does not matter here: an inherited row may have its subclasses expanded or opened
    // too.
    if (cell.attribute == nullptr) return false;
    const CCSClass* typeClass = cell.attribute->GetTypeClass();
    return typeClass != nullptr && typeClass->HasSubClasses();
}

bool MayEditAttributeProperties(const ClassFormCell& cell)
{
    return IsOwnRow(cell) && !cell.attribute->IsRoleAttribute();
}

bool MayCheckAttribute(const ClassFormCell& cell)
{
    // Passes without a current row as well; with one, the attribute must be the shown class's own.
    return !cell.row || IsOwnRow(cell);
}

bool MayDeleteAttribute(const ClassFormCell& cell)
{
    return IsOwnRow(cell) && cell.shown->CanDeleteAttribute(cell.attribute);
}

bool MayAssignDisciplines(const CCSClass* shown, const CCSClassAttribute* lastSelected)
{
    if (shown == nullptr || lastSelected == nullptr || lastSelected->IsRoleAttribute()) return false;
    // Both must agree: the class has to be editable and the attribute itself open to edits.
    return ClassRows::OwnerClassOf(*lastSelected) == shown && shown->IsEditable() && lastSelected->CanEdit();
}

namespace {

bool HasText(const wchar_t* text)
{
    return text != nullptr && *text != L'\0';
}

// Open Class on an own row or in the Type column: what the attribute refers to.
ClassFormOpenTarget ReferencedTarget(const CCSClassAttribute& attribute, const CVXClassStore& store)
{
    if (attribute.IsRoleAttribute()) {
        CCSAssociation* association = attribute.GetAssociation();
        // A role attribute leads to its association; class and enumeration names are not looked
        // at.
        return {association->GetName(), kClassFormShowsAssociation, association};
    }
    const wchar_t* className = attribute.GetClassName();
    const wchar_t* enumName = attribute.GetEnumName();
    ClassFormOpenTarget target;
    // The name is filled before any lookup, so the menu entry can show it even if the store holds
    // no such item. An attribute with only the enumeration name Colour gives "Colour", with kind 0
    // and no item when the lookup fails.
    target.name = HasText(className) ? className : (HasText(enumName) ? enumName : L"");
    if (HasText(enumName)) {
        CCSEnumeration* enumeration = store.FindItem<CCSEnumeration>(enumName);
        if (enumeration != nullptr) {
            target.kind = kClassFormShowsEnumeration;
            target.item = enumeration;
        }
        // A set enumeration name settles the matter; the class lookup below is not tried, even
        // when the enumeration was not found.
        return target;
    }
    if (CCSClass* referenced = HasText(className) ? store.FindClass(className) : nullptr; referenced != nullptr) {
        target.kind = kClassFormShowsClass;
        target.item = referenced;
    }
    return target;
}

} // namespace

ClassFormOpenTarget FindClassFormOpenTarget(const ClassFormCell& cell, const CVXClassStore& store)
{
    if (cell.attribute == nullptr) return {};
    // On an inherited row the column decides: the Type column opens what the attribute refers to,
    // any other column the class that owns the attribute.
    if (IsOwnRow(cell) || cell.columnId == CCSClassAttribute::ColumnType) {
        return ReferencedTarget(*cell.attribute, store);
    }
    const CCSClass* owner = ClassRows::OwnerClassOf(*cell.attribute);
    if (owner == nullptr) return {};
    ClassFormOpenTarget target{owner->GetName(), 0, {}};
    if (CCSClass* found = store.FindClass(owner->GetName()); found != nullptr) {
        target.kind = kClassFormShowsClass;
        target.item = found;
    }
    return target;
}

std::wstring ClassFormOpenText(const ClassFormOpenTarget& target)
{
    return L"Open " + target.name;
}

std::vector<std::wstring> DisciplinesOf(const CCSClassAttribute& attribute)
{
    OwnedStringArray names;
    attribute.GetDisciplines(names);
    std::vector<std::wstring> out;
    for (const OwnedString& name : names) out.emplace_back(name.view());
    return out;
}

namespace {

// An edit may go to the library: it is not compiled, loaded whole and not
// frozen by a closed first revision. A read-only file only earns a warning
// when the edit is made.
bool ClassFormMayWriteInto(const COMVXClassLibrary* library)
{
    if (library == nullptr || library->Compiled || library->IsLoadFailed()) return false;
    // A library that is not read-only passes, and so does one whose file is read-only. One that is
    // read-only for another reason is refused.
    return !library->IsReadOnly() || library->IsFileReadOnly();
}

} // namespace

void AssignDisciplinesToAttributes(const std::vector<CCSClassAttribute*>& attributes,
                                   const std::vector<std::wstring>& names)
{
    // As the definitions keep them: sorted, each name once.
    SortedStringSet set;
    for (const std::wstring& name : names) set.Add(name);
    OwnedStringArray list;
    // Built once and shared by all the attributes: the names b, a, b become the list a, b.
    CopyDisciplines(&set, list);
    for (CCSClassAttribute* attribute : attributes) {
        if (attribute == nullptr || attribute->IsRoleAttribute()) continue;
        OwnedStringArray current;
        attribute->GetDisciplines(current);
        // Compared before an editable definition is asked for, so an attribute that already has
        // the list gains no new definition and its library is not marked changed.
        if (SameDisciplines(current, list)) continue;
        COMAttribute* editable = attribute->GetEditableDefinition(true, nullptr, true);
        // Skips this attribute only; the others in the selection still get the list.
        if (editable == nullptr || !ClassFormMayWriteInto(LibraryOf(*editable))) continue;
        AssignDisciplines(editable->DisciplineNames, list);
        MarkDefinitionChanged(*editable);
    }
}

StringPairMap StartingCustomProperties(const CCSClassAttribute& attribute)
{
    if (!attribute.IsRoleAttribute()) {
        StringPairMap properties;
        attribute.GetCustomProperties(properties);
        return properties;
    }
    // A role attribute's properties are stored on the role, found by its index in the association.
    // A missing role gives an empty set.
    const COMRole* role = attribute.GetAssociation()->GetRole(attribute.GetRoleIndex());
    return role != nullptr ? role->CustomProperties : StringPairMap{};
}

bool CustomPropertiesReadOnly(const CCSClassAttribute& attribute)
{
    if (!attribute.IsRoleAttribute()) return !attribute.CanEdit();
    // Role properties live in the association, so its editability decides and not the attribute's.
    return !attribute.GetAssociation()->CanEdit();
}

std::wstring ClassFormStatusText(const std::wstring& className, const std::wstring& rowPath)
{
    return className + L"::" + rowPath;
}
