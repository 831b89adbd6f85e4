#include "dialogs/classattdlg/classattdlgrules.h"

#include "classstore/csclass.h"
#include "classstore/csclassattribute.h"
#include "classstore/definitionlibrary.h"
#include "classstore/editrefusal.h"
#include "classstore/itemedittexts.h"
#include "classstore/unstorabletextrefusal.h"
#include "classstore/vxclassstore.h"
#include "globalinclude/textref.h"
#include "platform/nocase.h"

#include <functional>
#include <initializer_list>

// What OK writes: the structural values when every definition is writable,
// then the descriptive ones when the attribute is editable, each only when
// it differs from what the attribute has.

namespace {

bool ClassAttCommitSameNoCase(const std::wstring& entered, const wchar_t* current)
{
    return vx::EqualNoCase(entered, TextRef(current).view());
}

// Runs the write unless the entered text equals the current one without
// regard to case.
template <class Write>
EditResult ClassAttUnlessSameNoCase(const std::wstring& entered, const wchar_t* current, Write write)
{
    return ClassAttCommitSameNoCase(entered, current) ? EditResult::Unchanged : write();
}

// One OK's writes in order: a refusal stops them.
EditResult RunClassAttWrites(std::initializer_list<std::function<EditResult()>> writes)
{
    bool written = false;
    for (const auto& write : writes) {
        const EditResult result = write();
        if (result == EditResult::Refused) return result;
        written = written || result == EditResult::Written;
    }
    return written ? EditResult::Written : EditResult::Unchanged;
}

EditResult ClassAttCombined(EditResult first, EditResult second)
{
    if (first == EditResult::Refused || second == EditResult::Refused) return EditResult::Refused;
    if (first == EditResult::Written || second == EditResult::Written) return EditResult::Written;
    return EditResult::Unchanged;
}

OwnedStringArray ClassAttOwnedNames(const std::vector<std::wstring>& names)
{
    OwnedStringArray owned;
    for (const std::wstring& name : names) owned.Add(OwnedString(std::wstring_view(name)));
    return owned;
}

} // namespace

EditResult ClassAttDlgRules::Commit()
{
    if (RefuseUnstorableText({fields.name, fields.displayName, fields.description, fields.category,
                              fields.defaultValue, typePick_.names.target, typePick_.names.quantityType}) ||
        RefuseUnstorableText(disciplines_) || RefuseUnstorableText(customProperties_)) {
        return EditResult::Refused;
    }
    EditResult result = EditResult::Unchanged;
    if (fullyWritable_) result = CommitStructure();
    if (result == EditResult::Refused || !editable_) return result;
    return ClassAttCombined(result, CommitDescription());
}

EditResult ClassAttDlgRules::CommitStructure()
{
    CCSClassAttribute& a = attribute_;
    const std::int32_t type = fields.dataType;
    const auto quantityType = [&] { return a.SetQuantityType(typePick_.names.quantityType.c_str()); };
    return RunClassAttWrites({
        [&] { return ClassAttUnlessSameNoCase(fields.name, a.GetName(), [&] { return CommitName(); }); },
        // No entry selected: a type the combo cannot show is kept.
        [&] {
            if (type == 0) return EditResult::Unchanged;
            return a.SetDataType(static_cast<AttributeType>(type), a.GetPrimaryDefinition());
        },
        [&] { return type == AttributeTypeEnumeration ? a.SetEnumName(typePick_.names.target.c_str()) : EditResult::Unchanged; },
        [&] {
            if (type != AttributeTypeObject) return EditResult::Unchanged;
            const auto className = [&] { return a.SetClassName(typePick_.names.target.c_str()); };
            return ClassAttUnlessSameNoCase(typePick_.names.target, a.GetClassName(), className);
        },
        [&] { return ClassAttUnlessSameNoCase(typePick_.names.quantityType, a.GetQuantityTypeName(), quantityType); },
        [&] { return a.SetMultiplicity(fields.multiple ? L"n" : L"1"); },
    });
}

EditResult ClassAttDlgRules::CommitDescription()
{
    CCSClassAttribute& a = attribute_;
    const auto quantityType = [&] { return a.SetQuantityType(typePick_.names.quantityType.c_str()); };
    return RunClassAttWrites({
        [&] {
            if (fields.displayName == TextRef(a.GetDisplayName()).view()) return EditResult::Unchanged;
            return a.SetDisplayName(fields.displayName.c_str());
        },
        [&] {
            if (fields.caseFixed == a.IsCaseFixed()) return EditResult::Unchanged;
            return a.SetFixedFlag(&COMAttribute::CaseFixed, fields.caseFixed);
        },
        [&] {
            if (fields.cloneFixed == a.IsCloneFixed()) return EditResult::Unchanged;
            return a.SetFixedFlag(&COMAttribute::CloneFixed, fields.cloneFixed);
        },
        [&] {
            if (fields.description == TextRef(a.GetDescription()).view()) return EditResult::Unchanged;
            return a.SetLocalDescription(fields.description.c_str());
        },
        [&] {
            return ClassAttUnlessSameNoCase(fields.category, a.GetCategoryName(), [&] { return CommitCategory(); });
        },
        [&] { return a.IsEditable() ? a.SetDisciplines(ClassAttOwnedNames(disciplines_)) : EditResult::Unchanged; },
        [&] { return CommitDefaultValue(); },
        [&] { return a.SetCustomProperties(customProperties_); },
        [&] { return ClassAttUnlessSameNoCase(typePick_.names.quantityType, a.GetQuantityTypeName(), quantityType); },
    });
}

// A name that another own or role attribute of the class holds is refused
// as the class form refuses it: the rows, routes and checks find an
// attribute by its name. An inherited attribute's name makes an override.
EditResult ClassAttDlgRules::CommitName()
{
    const CCSClass* owner = attribute_.GetOwnerClass();
    const CCSClassAttribute* holder = owner != nullptr ? owner->FindAttribute(fields.name.c_str(), true) : nullptr;
    if (holder != nullptr && holder != &attribute_) {
        return RefuseEdit(E_FAIL, kItemNameTaken, ItemKindWithArticle(ItemAttribute), fields.name);
    }
    return attribute_.SetName(fields.name.c_str());
}

// The entered text joins the store's category names, which the combo
// offers next time.
EditResult ClassAttDlgRules::CommitCategory()
{
    const EditResult result = attribute_.SetCategoryName(fields.category.c_str());
    if (CVXClassStore* store = attribute_.GetClassStore()) store->AddCategoryName(fields.category.c_str());
    return result;
}

// Into the editable definition, made when needed, as the class form writes
// the cell; without one the value is not written.
EditResult ClassAttDlgRules::CommitDefaultValue()
{
    if (ClassAttCommitSameNoCase(fields.defaultValue, attribute_.GetDefaultValue())) return EditResult::Unchanged;
    COMAttribute* editable = attribute_.GetEditableDefinition(true, nullptr, false);
    if (editable == nullptr) return EditResult::Unchanged;
    editable->DefaultValue = OwnedString(std::wstring_view(fields.defaultValue));
    MarkDefinitionChanged(*editable);
    return EditResult::Written;
}
