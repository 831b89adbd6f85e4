/*
 * Writes edited cell text back into a class attribute and tells the rows and other forms about it.
 * SetCellText checks the cell, WriteCell sends the text to the writer for its column, and
 * AfterWrite redraws and notifies. Choices that need a dialog are posted to the host and run
 * later, so they carry an item handle instead of a pointer and call AfterWrite themselves. Most
 * setters may refuse an edit, which AllowRefusal accepts; Rename is the one that shows the refusal
 * to the user.
 */
#include "forms/classform/classrows.h"

#include "classstore/csclass.h"
#include "classstore/definitionlibrary.h"
#include "classstore/editrefusal.h"
#include "classstore/itemedittexts.h"
#include "classstore/trimmedtext.h"
#include "classstore/vxclassstore.h"
#include "forms/treeitem.h"
#include "globalinclude/userpromptregistry.h"
#include "objectmodel/libraryreadercodes.h"
#include "platform/nocase.h"
#include "platform/numbers.h"
#include "shell/iuidialogs.h"
#include "viewsunits/csenumeration.h"

#include <string_view>

namespace {

// Text that does not parse as a number counts as 0, so it reads as not set; a number other than 0
// reads as set.
bool ClassFlagValue(const std::wstring& text) { return vx::ParseInt32(text).value_or(0) != 0; }

// "a, b ,a": the pieces between commas, trimmed, once each without regard to
// case, in order; empty pieces name nothing.
OwnedStringArray ClassSplitDisciplines(const std::wstring& text)
{
    // The set drops repeated names, so the array built from it below holds each name once.
    SortedStringSet set;
    std::size_t start = 0;
    // For "a, b ,a", of length 7, the pieces start at 0, 2 and 6. The last finds no comma, so end
    // becomes 7 and start 8, which ends the loop. Without setting end to the size, npos + 1 would
    // wrap to 0 and the loop would start over.
    while (start <= text.size()) {
        std::size_t end = text.find(L',', start);
        if (end == std::wstring::npos) end = text.size();
        const OwnedString piece = TrimmedText(text.substr(start, end - start).c_str());
        if (!piece.view().empty()) set.Add(piece.view());
        start = end + 1;
    }
    OwnedStringArray names;
    for (const OwnedString& name : set) names.Add(name);
    return names;
}

} // namespace

// A cell that may not be edited is only redrawn, so the row shows the stored text again instead of
// what was typed.
void ClassRows::SetCellText(CTreeItem& row, int columnId, const std::wstring& text)
{
    CCSClassAttribute* attribute = Attribute(&row);
    if (attribute == nullptr || !IsCellEditable(row, columnId)) {
        host_.RedrawRow(row);
        return;
    }
    WriteCell(*attribute, columnId, text);
    // Runs even when the writer refused the text or only posted a dialog. It finds the rows
    // through the attribute, so row is not used again after the write.
    AfterWrite(*attribute);
}

// Several rows can show the same attribute, so each row found by its handle is redrawn, not just
// the edited one. The attribute must still be in place, since its handle is taken here.
void ClassRows::AfterWrite(CCSClassAttribute& attribute)
{
    for (const ItemHandle handle = store_.HandleOf(attribute); CTreeItem* shown : host_.ItemsShowing(handle)) {
        host_.RedrawRow(*shown);
    }
    host_.SendItemChanged(ItemAttribute, &attribute);
}

// Does not ask whether the cell is editable; SetCellText has done that. For a role, the display
// name, category, default value, default fixed and case fixed are left unwritten.
void ClassRows::WriteCell(CCSClassAttribute& attribute, int columnId, const std::wstring& text)
{
    const bool role = attribute.IsRoleAttribute();
    switch (columnId) {
    case CCSClassAttribute::ColumnName: Rename(attribute, text); return;
    case CCSClassAttribute::ColumnDisplayName:
        if (!role) AllowRefusal(attribute.SetDisplayName(text.c_str()));
        return;
    case CCSClassAttribute::ColumnDescription: AllowRefusal(attribute.SetDescription(text.c_str())); return;
    case CCSClassAttribute::ColumnCategory:
        if (!role) AllowRefusal(attribute.SetCategoryName(text.c_str()));
        if (!text.empty()) store_.AddCategoryName(text.c_str());
        return;
    case CCSClassAttribute::ColumnDisciplines:
        AllowRefusal(attribute.SetDisciplines(ClassSplitDisciplines(text)));
        return;
    case CCSClassAttribute::ColumnType: WriteType(attribute, text); return;
    case CCSClassAttribute::ColumnMultiplicity:
        // An empty text leaves the multiplicity as it was.
        if (!text.empty()) AllowRefusal(attribute.SetMultiplicity(text.c_str()));
        return;
    case CCSClassAttribute::ColumnDefaultValue:
        if (!role) WriteDefaultValue(attribute, text);
        return;
    case CCSClassAttribute::ColumnDefaultFixed:
        if (!role) WriteDefaultFixed(attribute, ClassFlagValue(text));
        return;
    case CCSClassAttribute::ColumnQuantityType: WriteQuantityType(attribute, text); return;
    case CCSClassAttribute::ColumnCaseFixed:
        if (!role) AllowRefusal(attribute.SetFixedFlag(&COMAttribute::CaseFixed, ClassFlagValue(text)));
        return;
    case CCSClassAttribute::ColumnCloneFixed: WriteCloneFixed(attribute, ClassFlagValue(text)); return;
    default: return;
    }
}

// A name another own or role attribute of the class holds is refused with an
// error; the row keeps the old name. An inherited attribute's name is taken:
// the new attribute overrides it.
void ClassRows::Rename(CCSClassAttribute& attribute, const std::wstring& name)
{
    const CCSClass* owner = OwnerClassOf(attribute);
    const CCSClassAttribute* holder = owner != nullptr ? owner->FindAttribute(name.c_str(), true) : nullptr;
    // An empty name skips the check, so more than one attribute may be unnamed, as a paste can
    // leave them. Finding the attribute itself is no clash, so writing its present name again is
    // accepted.
    if (!name.empty() && holder != nullptr && holder != &attribute) {
        // The refusal has to be recorded before ShowRefusal is called, since that call takes no
        // arguments.
        AllowRefusal(RefuseEdit(E_INVALIDARG, kItemNameTaken, ItemKindWithArticle(ItemAttribute), name));
        ShowRefusal();
        return;
    }
    if (attribute.SetName(name.c_str()) == EditResult::Refused) ShowRefusal();
}

// Written untrimmed and without comparing into the editable definition; none
// means a library that cannot be edited would have to take it: nothing.
void ClassRows::WriteDefaultValue(CCSClassAttribute& attribute, const std::wstring& text)
{
    COMAttribute* editable = attribute.GetEditableDefinition(true, nullptr, false);
    if (editable == nullptr) return;
    editable->DefaultValue = OwnedString(std::wstring_view(text));
    // The field is assigned directly and not through a setter of the attribute, so the change has
    // to be marked here.
    MarkDefinitionChanged(*editable);
}

// Works on the primary definition and returns early when the flag already has the value, so an
// unchanged definition is not marked as changed.
void ClassRows::WriteDefaultFixed(CCSClassAttribute& attribute, bool fixed)
{
    COMAttribute* primary = attribute.GetPrimaryDefinition();
    if (primary == nullptr || primary->DefaultFixed == fixed) return;
    primary->DefaultFixed = fixed;
    MarkDefinitionChanged(*primary);
}

void ClassRows::WriteCloneFixed(CCSClassAttribute& attribute, bool fixed)
{
    if (!attribute.IsRoleAttribute()) AllowRefusal(attribute.SetFixedFlag(&COMAttribute::CloneFixed, fixed));
    // Only switching the flag on brings up the warning. It has a single Ok button and its answer
    // is not used, so it cannot undo the write above.
    if (!fixed) return;
    UserPromptRegistry::Current().Ask(
        {kCloneFixedWarning, std::wstring_view(), PromptIcon::Warning, PromptButtons::Ok});
}

// A type word sets the type; another word names an enumeration, else a class,
// else leaves the type none. The chooser entries open their dialogs once the
// editor has closed. Rows showing the attribute lose their children first.
void ClassRows::WriteType(CCSClassAttribute& attribute, const std::wstring& text)
{
    if (text == kChooseEnumeration || text == kChooseClass) {
        ChooseTypeLater(store_.HandleOf(attribute), text == kChooseEnumeration);
        return;
    }
    if (text.empty()) return;
    const ItemHandle handle = store_.HandleOf(attribute);
    host_.ResetRowsShowing(handle);
    // A word that is no type gives AttributeTypeNotSet, which is written first and then leads to
    // the lookup by name. If an enumeration and a class share the name, the enumeration wins,
    // because it is looked up first.
    const AttributeType type = ParseAttributeType(text.c_str());
    AllowRefusal(attribute.SetDataType(type, attribute.GetPrimaryDefinition()));
    if (type == AttributeTypeNotSet) {
        if (store_.FindItem<CCSEnumeration>(text.c_str()) != nullptr) {
            AllowRefusal(attribute.SetEnumName(text.c_str()));
        } else if (store_.FindClass(text.c_str()) != nullptr) {
            AllowRefusal(attribute.SetClassName(text.c_str()));
        }
    }
    host_.ResetRowsShowing(handle);
}

// The posted call captures this and the handle, so the ClassRows object must still exist when the
// host runs it, while the attribute may be gone by then.
void ClassRows::ChooseTypeLater(const ItemHandle& attributeHandle, bool enumeration)
{
    host_.Post([this, attributeHandle, enumeration] {
        CCSClassAttribute* attribute = ResolveAttribute(attributeHandle);
        if (attribute == nullptr) return;
        const std::wstring preset = TypeText(*attribute);
        const auto chosen = dialogs_.ChooseItem(enumeration ? ChooseItemKind::Enumeration : ChooseItemKind::Class,
                                                preset, dialogParent_);
        // The attribute is resolved again because it may have been deleted while the dialog was
        // open; the earlier pointer must not be used past that point. A cancelled dialog gives a
        // null item and changes nothing.
        attribute = ResolveAttribute(attributeHandle);
        CCSBase* item = chosen ? store_.Resolve(*chosen).item : nullptr;
        if (attribute == nullptr || item == nullptr) return;
        host_.ResetRowsShowing(attributeHandle);
        if (enumeration) {
            AllowRefusal(attribute->SetEnumName(item->GetName()));
        } else {
            AllowRefusal(attribute->SetClassName(item->GetName()));
        }
        host_.ResetRowsShowing(attributeHandle);
        // Needed here as well, because the AfterWrite in SetCellText ran before the dialog had a
        // result.
        AfterWrite(*attribute);
    });
}

void ClassRows::WriteQuantityType(CCSClassAttribute& attribute, const std::wstring& text)
{
    // This column takes typed text, so the chooser entry is recognised in upper or lower case.
    if (vx::EqualNoCase(text, kChooseQuantityType)) {
        ChooseQuantityTypeLater(store_.HandleOf(attribute));
        return;
    }
    AllowRefusal(attribute.SetQuantityType(text.c_str()));
    // Feeds the recent names that ComboChoices offers for this column.
    CVXClassStore::AddRecentTypeName(text.c_str());
}

// Follows the same order as ChooseTypeLater: resolve, ask, resolve again, then write. Without a
// choice neither the attribute nor the recent names change.
void ClassRows::ChooseQuantityTypeLater(const ItemHandle& attributeHandle)
{
    host_.Post([this, attributeHandle] {
        const CCSClassAttribute* before = ResolveAttribute(attributeHandle);
        if (before == nullptr) return;
        const wchar_t* current = before->GetQuantityTypeName();
        const auto chosen = dialogs_.ChooseQuantityType(current != nullptr ? current : L"", dialogParent_);
        CCSClassAttribute* attribute = ResolveAttribute(attributeHandle);
        if (attribute == nullptr || !chosen) return;
        AllowRefusal(attribute->SetQuantityType(chosen->c_str()));
        CVXClassStore::AddRecentTypeName(chosen->c_str());
        AfterWrite(*attribute);
    });
}

// The chosen names go into the list as they are, without passing through ClassSplitDisciplines.
// Choosing an empty list is different from making no choice: the first is written, the second
// leaves the disciplines alone.
void ClassRows::EditDisciplinesLater(const CTreeItem& row)
{
    const ItemHandle attributeHandle = AttributeHandle(&row);
    host_.Post([this, attributeHandle] {
        const CCSClassAttribute* before = ResolveAttribute(attributeHandle);
        if (before == nullptr) return;
        OwnedStringArray names;
        before->GetDisciplines(names);
        std::vector<std::wstring> current;
        for (const OwnedString& name : names) current.emplace_back(name.view());
        const auto chosen = dialogs_.ChooseDisciplines(current, dialogParent_);
        CCSClassAttribute* attribute = ResolveAttribute(attributeHandle);
        if (attribute == nullptr || !chosen) return;
        OwnedStringArray list;
        for (const std::wstring& name : *chosen) list.Add(OwnedString(std::wstring_view(name)));
        AllowRefusal(attribute->SetDisciplines(list));
        AfterWrite(*attribute);
    });
}
