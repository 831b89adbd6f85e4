/*
 * Writes edits of an attribute back into the definitions it is merged from. An attribute that
 * stands for an association role passes multiplicity, class name, description and custom
 * properties on to the association and refuses the other edits. Otherwise the multiplicity and the
 * class and enumeration names go to the primary definition, while quantity type, display name and
 * disciplines go to the definition that TargetOfEdit picks. SetDataType keeps the type and the
 * texts that depend on it in step, and the setters of those texts call it.
 */
#include "classstore/csassociation.h"
#include "classstore/csclassattribute.h"
#include "classstore/disciplinelist.h"
#include "classstore/itemedittexts.h"
#include "globalinclude/stringhelpers.h"

#include <span>

namespace {

// The library of the first definition that may not be edited; null when all may.
const COMVXClassLibrary* FirstLockedLibrary(std::span<COMAttribute* const> definitions)
{
    for (const COMAttribute* definition : definitions) {
        if (IsLibraryReadOnly(LibraryOf(*definition))) return LibraryOf(*definition);
    }
    return nullptr;
}

// A reference set to "" is a reference cleared.
OwnedString EmptyAsNull(const wchar_t* text)
{
    return IsEmptyText(text) ? OwnedString() : OwnedString(text);
}

// Only a text with content is replaced by null; one that is already empty stays as it is.
void ClearUnlessEmpty(OwnedString& text)
{
    if (!text.IsEmpty()) text = OwnedString();
}

} // namespace

// The name goes into all definitions, so a single locked library refuses the rename before the
// first of them is touched; otherwise the definitions could end up with different names. The lock
// is tested before the comparison, so even the current name is refused there.
EditResult CCSClassAttribute::SetName(const wchar_t* name)
{
    if (IsRoleAttribute()) return RefuseEdit(E_FAIL, kRoleAttributeValue, L"name", TextRef(GetName()).view());
    if (const COMVXClassLibrary* locked = FirstLockedLibrary(GetDefinitions())) {
        return RefuseEdit(E_ACCESSDENIED, kEditInLockedLibrary, L"name", TextRef(GetName()).view(), locked->Name.view(),
                          locked->GetPath().view());
    }
    if (StringEqual(CCSItemT::GetName(), name)) return EditResult::Unchanged;
    for (COMAttribute* definition : GetDefinitions()) {
        definition->Name.Assign(name);
        MarkDefinitionChanged(*definition);
    }
    SetItemName(name);
    return EditResult::Written;
}

// A null or empty text counts as "1", for a role too: clearing an attribute that holds "n" stores
// "1". Case is ignored, so "N" over "n" is Unchanged.
EditResult CCSClassAttribute::SetMultiplicity(const wchar_t* text)
{
    const wchar_t* value = IsEmptyText(text) ? L"1" : text;
    if (IsRoleAttribute()) return role_->association->SetRoleMultiplicity(role_->roleIndex, value);
    COMAttribute* primary = GetPrimaryDefinition();
    if (primary == nullptr) return RefuseEdit(E_FAIL, kNoPrimaryDefinition, L"multiplicity", TextRef(GetName()).view());
    if (StringEqualNoCase(primary->Multiplicity.c_str(), value)) return EditResult::Unchanged;
    primary->Multiplicity.Assign(value);
    MarkDefinitionChanged(*primary);
    return EditResult::Written;
}

EditResult CCSClassAttribute::SetClassName(const wchar_t* name)
{
    if (IsRoleAttribute()) return role_->association->SetRoleClassName(role_->roleIndex, name);
    return SetPrimaryReference(&COMAttribute::ClassName, name, AttributeTypeObject);
}

EditResult CCSClassAttribute::SetEnumName(const wchar_t* name)
{
    if (IsRoleAttribute()) return RefuseEdit(E_FAIL, kRoleAttributeValue, L"enumeration", TextRef(GetName()).view());
    return SetPrimaryReference(&COMAttribute::EnumName, name, AttributeTypeEnumeration);
}

// Shared by class and enumeration names: field is the text to write, type the data type that goes
// with it. An empty name clears the reference but leaves the type, so an object attribute stays
// one without a class.
EditResult CCSClassAttribute::SetPrimaryReference(OwnedString COMAttribute::*field, const wchar_t* name,
                                                  AttributeType type)
{
    COMAttribute* primary = GetPrimaryDefinition();
    if (primary == nullptr) return RefuseEdit(E_FAIL, kNoPrimaryDefinition, L"type", TextRef(GetName()).view());
    OwnedString value = EmptyAsNull(name);
    if (StringEqualNoCase(value.c_str(), (primary->*field).c_str())) return EditResult::Unchanged;
    if (!value.IsNull()) {
        // Neither refusal of SetDataType can occur here, as both callers have ruled out roles and
        // primary is not null. When an enumeration replaces a class, this call also drops the
        // class name and files the owner's references.
        AllowRefusal(SetDataType(type, primary));
        if (type == AttributeTypeObject) {
            primary->CaseFixed = TriStateTrue;
            primary->CloneFixed = TriStateFalse;
        }
    }
    primary->*field = std::move(value);
    MarkDefinitionChanged(*primary);
    if (field == &COMAttribute::ClassName) FileOwnerReferences();
    return EditResult::Written;
}

EditResult CCSClassAttribute::SetQuantityType(const wchar_t* name)
{
    if (IsRoleAttribute()) return RefuseEdit(E_FAIL, kRoleAttributeValue, L"quantity type", TextRef(GetName()).view());
    OwnedString value = EmptyAsNull(name);
    if (StringEqualNoCase(value.c_str(), GetQuantityTypeName())) return EditResult::Unchanged;
    // With definitions A (editable) and B after it, a type held by B is replaced in B, since a
    // value in A would stay hidden. If the holder comes before the editable definition, a new
    // value goes to the editable one, but clearing still goes to the holder.
    COMAttribute* target =
        TargetOfEdit(LastDefinitionWithText(GetDefinitions(), &COMAttribute::QuantityType), value.IsNull(),
                     L"quantity type");
    if (target == nullptr) return EditResult::Refused;
    if (!value.IsNull()) AllowRefusal(SetDataType(AttributeTypeReal, target));
    target->QuantityType = std::move(value);
    MarkDefinitionChanged(*target);
    return EditResult::Written;
}

EditResult CCSClassAttribute::SetDataType(AttributeType type, COMAttribute* definition)
{
    if (IsRoleAttribute()) return RefuseEdit(E_FAIL, kRoleAttributeValue, L"type", TextRef(GetName()).view());
    if (definition == nullptr) return RefuseEdit(E_FAIL, kNoPrimaryDefinition, L"type", TextRef(GetName()).view());
    if (definition->Type == type) return EditResult::Unchanged;
    definition->Type = type;
    // Must be worked out before the next line empties ClassName; afterwards the references would
    // not be filed again.
    const bool clearsClassName = type != AttributeTypeObject && !definition->ClassName.IsEmpty();
    if (type != AttributeTypeObject) ClearUnlessEmpty(definition->ClassName);
    if (type != AttributeTypeEnumeration) ClearUnlessEmpty(definition->EnumName);
    if (type != AttributeTypeReal) ClearUnlessEmpty(definition->QuantityType);
    MarkDefinitionChanged(*definition);
    if (clearsClassName) FileOwnerReferences();
    return EditResult::Written;
}

// Unlike CCSItemT::SetDisplayName, this neither trims the text nor compares it with the current
// one, so the same text again is still Written.
EditResult CCSClassAttribute::SetDisplayName(const wchar_t* text)
{
    if (IsRoleAttribute()) return RefuseEdit(E_FAIL, kRoleAttributeValue, L"display name", TextRef(GetName()).view());
    return WriteLastNonEmpty(&COMAttribute::DisplayName, OwnedString(text), L"display name");
}

EditResult CCSClassAttribute::SetDisciplines(const OwnedStringArray& names)
{
    if (IsRoleAttribute()) return RefuseEdit(E_FAIL, kRoleAttributeValue, L"disciplines", TextRef(GetName()).view());
    OwnedStringArray current;
    GetDisciplines(current);
    if (SameDisciplines(names, current)) return EditResult::Unchanged;
    // An empty list is a clearing edit and goes to the definition that holds the disciplines now.
    COMAttribute* target = TargetOfEdit(LastDefinitionWithDisciplines(GetDefinitions()), names.empty(), L"disciplines");
    if (target == nullptr) return EditResult::Refused;
    AssignDisciplines(target->DisciplineNames, names);
    MarkDefinitionChanged(*target);
    return EditResult::Written;
}

// Differs from SetDescription only for a role, where it refuses instead of changing the role's
// description.
EditResult CCSClassAttribute::SetLocalDescription(const wchar_t* text)
{
    if (IsRoleAttribute()) return RefuseEdit(E_FAIL, kRoleAttributeValue, L"description", TextRef(GetName()).view());
    return CCSItemT::SetDescription(text);
}

EditResult CCSClassAttribute::SetDescription(const wchar_t* text)
{
    if (IsRoleAttribute()) return role_->association->SetRoleDescription(role_->roleIndex, text);
    return CCSItemT::SetDescription(text);
}

EditResult CCSClassAttribute::SetCustomProperties(const StringPairMap& wanted)
{
    if (IsRoleAttribute()) return role_->association->SetRoleCustomProperties(role_->roleIndex, wanted);
    return CCSItemT::SetCustomProperties(wanted);
}
