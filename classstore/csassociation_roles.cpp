/*
 * Edits the two roles held by the primary definition. The text setters differ only in the member
 * pointer they pass to SetRoleText, which refuses, compares, assigns and marks in that order. The
 * class name takes a path of its own, because changing it also moves a role attribute from one
 * class to another.
 */
#include "classstore/csassociation.h"

#include "classstore/csclass.h"
#include "classstore/custompropertyedits.h"

EditResult CCSAssociation::SetRoleText(std::int32_t roleIndex, OwnedString COMRole::*field, const wchar_t* text)
{
    COMRole* role = GetRole(roleIndex);
    if (role == nullptr) return EditResult::Refused;
    // A change of case alone is not stored: with "Parent" in the field, "parent" leaves the old
    // spelling.
    if (StringEqualNoCase((role->*field).c_str(), text)) return EditResult::Unchanged;
    (role->*field).Assign(text);
    // The primary cannot be null here, since GetRole found a role in it.
    MarkDefinitionChanged(*GetPrimaryDefinition());
    return EditResult::Written;
}

EditResult CCSAssociation::SetRoleName(std::int32_t roleIndex, const wchar_t* text)
{
    return SetRoleText(roleIndex, &COMRole::Name, text);
}

EditResult CCSAssociation::SetRoleDisplayName(std::int32_t roleIndex, const wchar_t* text)
{
    return SetRoleText(roleIndex, &COMRole::DisplayName, text);
}

EditResult CCSAssociation::SetRoleCategoryName(std::int32_t roleIndex, const wchar_t* text)
{
    return SetRoleText(roleIndex, &COMRole::CategoryName, text);
}

EditResult CCSAssociation::SetRoleDescription(std::int32_t roleIndex, const wchar_t* text)
{
    return SetRoleText(roleIndex, &COMRole::Description, text);
}

EditResult CCSAssociation::SetRoleMultiplicity(std::int32_t roleIndex, const wchar_t* text)
{
    return SetRoleText(roleIndex, &COMRole::Multiplicity, text);
}

EditResult CCSAssociation::SetRoleCustomProperties(std::int32_t roleIndex, const StringPairMap& properties)
{
    COMRole* role = GetRole(roleIndex);
    if (role == nullptr) return EditResult::Refused;
    if (!CustomPropertiesDiffer(properties, role->CustomProperties)) return EditResult::Unchanged;
    role->CustomProperties = properties;
    MarkDefinitionChanged(*GetPrimaryDefinition());
    return EditResult::Written;
}

EditResult CCSAssociation::SetRoleClassName(std::int32_t roleIndex, const wchar_t* className)
{
    COMRole* role = GetRole(roleIndex);
    if (role == nullptr || store_ == nullptr) return EditResult::Refused;
    if (StringEqualNoCase(role->ClassName.c_str(), className)) return EditResult::Unchanged;
    CCSClass* newClass = className != nullptr ? store_->FindClass(className) : nullptr;
    // Refusing before anything is unlinked leaves the old class with its attribute.
    if (newClass == nullptr) return EditResult::Refused;
    // The attribute of the other role lives in the class that this role names.
    const std::int32_t shownRole = 1 - roleIndex;
    // Must come before the Assign below, because GetRoleOwnerClass reads the very name that is
    // about to change. For roleIndex 0, shownRole is 1 and its owner is the class named by role 0;
    // after the Assign that would be the new class.
    if (CCSClass* oldClass = GetRoleOwnerClass(shownRole)) oldClass->RemoveAssociationRole(this, shownRole);
    role->ClassName.Assign(className);
    MarkDefinitionChanged(*GetPrimaryDefinition());
    newClass->AddAssociationRole(this, shownRole);
    return EditResult::Written;
}
