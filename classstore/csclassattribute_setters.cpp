#include "classstore/csassociation.h"
#include "classstore/csclassattribute.h"
#include "classstore/disciplinelist.h"
#include "globalinclude/stringhelpers.h"

namespace {

// A reference set to "" is a reference cleared.
OwnedString EmptyAsNull(const wchar_t* text)
{
    return IsEmptyText(text) ? OwnedString() : OwnedString(text);
}

void ClearUnlessEmpty(OwnedString& text)
{
    if (!text.IsEmpty()) text = OwnedString();
}

} // namespace

EditResult CCSClassAttribute::SetName(const wchar_t* name)
{
    if (IsRoleAttribute() || !AreAllDefinitionsWritable()) return EditResult::Refused;
    if (StringEqual(CCSItemT::GetName(), name)) return EditResult::Unchanged;
    for (COMAttribute* definition : GetDefinitions()) {
        definition->Name.Assign(name);
        MarkDefinitionChanged(*definition);
    }
    SetItemName(name);
    return EditResult::Written;
}

EditResult CCSClassAttribute::SetMultiplicity(const wchar_t* text)
{
    const wchar_t* value = IsEmptyText(text) ? L"1" : text;
    if (IsRoleAttribute()) return association_->SetRoleMultiplicity(roleIndex_, value);
    COMAttribute* primary = GetPrimaryDefinition();
    if (primary == nullptr) return EditResult::Refused;
    if (StringEqualNoCase(primary->Multiplicity.c_str(), value)) return EditResult::Unchanged;
    primary->Multiplicity.Assign(value);
    MarkDefinitionChanged(*primary);
    return EditResult::Written;
}

EditResult CCSClassAttribute::SetClassName(const wchar_t* name)
{
    if (IsRoleAttribute()) return association_->SetRoleClassName(roleIndex_, name);
    return SetPrimaryReference(&COMAttribute::ClassName, name, AttributeTypeObject);
}

EditResult CCSClassAttribute::SetEnumName(const wchar_t* name)
{
    if (IsRoleAttribute()) return EditResult::Refused;
    return SetPrimaryReference(&COMAttribute::EnumName, name, AttributeTypeEnumeration);
}

EditResult CCSClassAttribute::SetPrimaryReference(OwnedString COMAttribute::*field, const wchar_t* name,
                                                  AttributeType type)
{
    COMAttribute* primary = GetPrimaryDefinition();
    if (primary == nullptr) return EditResult::Refused;
    OwnedString value = EmptyAsNull(name);
    if (StringEqualNoCase(value.c_str(), (primary->*field).c_str())) return EditResult::Unchanged;
    if (!value.IsNull()) {
        AllowRefusal(SetDataType(type, primary));
        if (type == AttributeTypeObject) {
            primary->CaseFixed = TriStateTrue;
            primary->CloneFixed = TriStateFalse;
        }
    }
    primary->*field = std::move(value);
    MarkDefinitionChanged(*primary);
    return EditResult::Written;
}

EditResult CCSClassAttribute::SetQuantityType(const wchar_t* name)
{
    if (IsRoleAttribute()) return EditResult::Refused;
    COMAttribute* editable = GetEditableDefinition(true, nullptr, false);
    if (editable == nullptr) return EditResult::Refused;
    OwnedString value = EmptyAsNull(name);
    if (StringEqualNoCase(value.c_str(), editable->QuantityType.c_str())) return EditResult::Unchanged;
    if (!value.IsNull()) AllowRefusal(SetDataType(AttributeTypeReal, editable));
    editable->QuantityType = std::move(value);
    MarkDefinitionChanged(*editable);
    return EditResult::Written;
}

EditResult CCSClassAttribute::SetDataType(AttributeType type, COMAttribute* definition)
{
    if (IsRoleAttribute() || definition == nullptr) return EditResult::Refused;
    if (definition->Type == type) return EditResult::Unchanged;
    definition->Type = type;
    if (type != AttributeTypeObject) ClearUnlessEmpty(definition->ClassName);
    if (type != AttributeTypeEnumeration) ClearUnlessEmpty(definition->EnumName);
    if (type != AttributeTypeReal) ClearUnlessEmpty(definition->QuantityType);
    MarkDefinitionChanged(*definition);
    return EditResult::Written;
}

EditResult CCSClassAttribute::SetDisplayName(const wchar_t* text)
{
    if (IsRoleAttribute()) return EditResult::Refused;
    COMAttribute* editable = GetEditableDefinition(true, nullptr, false);
    if (editable == nullptr) return EditResult::Refused;
    editable->DisplayName.Assign(text);
    MarkDefinitionChanged(*editable);
    return EditResult::Written;
}

EditResult CCSClassAttribute::SetDisciplines(const OwnedStringArray& names)
{
    if (IsRoleAttribute()) return EditResult::Refused;
    OwnedStringArray current;
    GetDisciplines(current);
    if (SameDisciplines(names, current)) return EditResult::Unchanged;
    COMAttribute* editable = GetEditableDefinition(true, nullptr, false);
    if (editable == nullptr) return EditResult::Refused;
    AssignDisciplines(editable->DisciplineNames, names);
    MarkDefinitionChanged(*editable);
    return EditResult::Written;
}

EditResult CCSClassAttribute::SetLocalDescription(const wchar_t* text)
{
    if (IsRoleAttribute()) return EditResult::Refused;
    return CCSItemT::SetDescription(text);
}

EditResult CCSClassAttribute::SetDescription(const wchar_t* text)
{
    if (IsRoleAttribute()) return association_->SetRoleDescription(roleIndex_, text);
    return CCSItemT::SetDescription(text);
}

EditResult CCSClassAttribute::SetCustomProperties(const StringPairMap& wanted)
{
    if (IsRoleAttribute()) return association_->SetRoleCustomProperties(roleIndex_, wanted);
    return CCSItemT::SetCustomProperties(wanted);
}
