/*
 * Reads the effective values of an attribute, with one rule for each kind of value. Type,
 * multiplicity, class and enumeration names come from a primary definition alone; default value
 * and quantity type are the last non-empty text, and the case and clone flags the last one set.
 * For an attribute that stands for an association role, the type is fixed and several values come
 * from the role or its association instead. GetTypeClass builds on GetClassName and so follows the
 * same choice.
 */
#include "classstore/csassociation.h"
#include "classstore/csclassattribute.h"
#include "classstore/disciplinelist.h"
#include "platform/nocase.h"

#include <span>

namespace {

const wchar_t* RoleText(const COMRole* role, const OwnedString COMRole::*field)
{
    return role != nullptr ? (role->*field).c_str() : nullptr;
}

const wchar_t* DefinitionText(const COMAttribute* definition, const OwnedString COMAttribute::*field)
{
    return definition != nullptr ? (definition->*field).c_str() : nullptr;
}

// The last definition whose flag is set decides; unset everywhere is false.
bool ResolveTriState(std::span<COMAttribute* const> definitions, TriStateFlag COMAttribute::*field)
{
    // Walks backwards because later definitions take precedence: with true, false and not set in
    // that order, the result is false.
    for (auto it = definitions.rbegin(); it != definitions.rend(); ++it) {
        const TriStateFlag flag = (*it)->*field;
        if (flag != TriStateNotSet) return flag == TriStateTrue;
    }
    return false;
}

} // namespace

// A role is of object type whatever its definitions say; without a primary definition the type is
// not set.
AttributeType CCSClassAttribute::GetDataType() const
{
    if (IsRoleAttribute()) return AttributeTypeObject;
    const COMAttribute* primary = GetPrimaryDefinition();
    return primary != nullptr ? primary->Type : AttributeTypeNotSet;
}

const wchar_t* CCSClassAttribute::GetMultiplicity() const
{
    if (IsRoleAttribute()) return RoleText(GetRole(), &COMRole::Multiplicity);
    return DefinitionText(GetPrimaryDefinition(), &COMAttribute::Multiplicity);
}

// Only "n" or "N" as the whole text means many values. A missing multiplicity counts as single,
// and the null test has to come before the comparison.
bool CCSClassAttribute::IsSingleValued() const
{
    const wchar_t* multiplicity = GetMultiplicity();
    return multiplicity == nullptr || !vx::EqualNoCase(multiplicity, L"n");
}

const wchar_t* CCSClassAttribute::GetDefaultValue() const
{
    return LastNonEmptyText(GetDefinitions(), &COMAttribute::DefaultValue);
}

bool CCSClassAttribute::IsDefaultFixed() const
{
    const COMAttribute* primary = GetOwnPrimary();
    return primary != nullptr && primary->DefaultFixed;
}

bool CCSClassAttribute::IsCaseFixed() const { return ResolveTriState(GetDefinitions(), &COMAttribute::CaseFixed); }

bool CCSClassAttribute::IsCloneFixed() const { return ResolveTriState(GetDefinitions(), &COMAttribute::CloneFixed); }

const wchar_t* CCSClassAttribute::GetClassName() const
{
    if (IsRoleAttribute()) return RoleText(GetRole(), &COMRole::ClassName);
    return DefinitionText(GetPrimaryDefinition(), &COMAttribute::ClassName);
}

const wchar_t* CCSClassAttribute::GetEnumName() const { return DefinitionText(GetOwnPrimary(), &COMAttribute::EnumName); }

const wchar_t* CCSClassAttribute::GetQuantityTypeName() const
{
    return LastNonEmptyText(GetDefinitions(), &COMAttribute::QuantityType);
}

// A role has no disciplines of its own here; it shows those of its association.
void CCSClassAttribute::GetDisciplines(OwnedStringArray& out) const
{
    if (IsRoleAttribute()) {
        role_->association->GetDisciplines(out);
        return;
    }
    CopyDisciplines(LastNonEmptyDisciplines(GetDefinitions()), out);
}

const wchar_t* CCSClassAttribute::GetDisplayName() const
{
    if (IsRoleAttribute()) return RoleText(GetRole(), &COMRole::DisplayName);
    return CCSItemT::GetDisplayName();
}

// Skips the role's display name and gives the text from the definitions even for a role attribute.
const wchar_t* CCSClassAttribute::GetOwnDisplayName() const { return CCSItemT::GetDisplayName(); }

const wchar_t* CCSClassAttribute::GetDescription() const
{
    if (IsRoleAttribute()) return RoleText(GetRole(), &COMRole::Description);
    return CCSItemT::GetDescription();
}

// Looked up by name at each call and not kept. Null without a store, without a class name, or when
// the store finds no such class.
CCSClass* CCSClassAttribute::GetTypeClass() const
{
    const CVXClassStore* store = GetClassStore();
    const wchar_t* className = GetClassName();
    return store != nullptr && className != nullptr ? store->FindClass(className) : nullptr;
}
