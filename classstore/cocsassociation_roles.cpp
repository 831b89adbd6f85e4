/*
 * Reads and writes the texts of one role of an association, chosen by iRole. Reads go through
 * GetRoleText, which takes the text from a field of the role, while plain writes go through
 * PutRoleText, which calls a setter on the live association. The name and the class name have
 * writers of their own, since the first needs a clash check and the second reports a different
 * error. Each writer checks the index, then write access, and only then edits.
 */
#include "classstore/cocsassociation.h"

#include "classstore/csclass.h"
#include "classstore/csclassattribute.h"

namespace com = vx::com;

namespace {

// The role's attribute is shown in the class the other role names; another
// attribute of that class may not have the new name.
void CheckRoleAttributeNameFree(VXComException& record, const CCSAssociation& association, std::int32_t iRole,
                                const wchar_t* name)
{
    const CCSClass* owner = association.GetRoleOwnerClass(iRole);
    // Without an owner class there is nothing to clash with, and a null name is left for
    // SetRoleName to judge.
    if (owner == nullptr || name == nullptr) return;
    const CCSClassAttribute* taken = owner->FindAttribute(name, true);
    if (taken == nullptr) return;
    // Finding the role's own attribute is no clash, so a role may be given the name it already
    // has. Both halves are needed: with iRole 1 and a found attribute of role 0 in the same
    // association, the first half holds, 0 == 1 fails, and the name is refused.
    if (taken->GetAssociation() == &association && taken->GetRoleIndex() == iRole) return;
    ThrowVXComException(record, E_FAIL, kRoleAttributeNameTaken, name);
}

} // namespace

// One body serves the role text getters because field is a pointer to a member of COMRole. An
// index that passes the check can still yield no role, and the answer is then a default Bstr, not
// an error.
HRESULT CoCSAssociation::GetRoleText(std::int32_t iRole, com::Bstr* out, OwnedString COMRole::*field)
{
    return Run([&](VXComException& record) {
        CheckOutPointer(record, out);
        CCSAssociation& association = Connected(record);
        CheckRoleIndex(record, iRole);
        const COMRole* role = association.GetRole(iRole);
        *out = role != nullptr ? com::Bstr((role->*field).c_str()) : com::Bstr();
    });
}

HRESULT CoCSAssociation::PutRoleText(std::int32_t iRole, const com::Bstr& text, RoleSetter setter)
{
    return Run([&](VXComException& record) {
        CCSAssociation& association = Connected(record);
        CheckRoleIndex(record, iRole);
        CheckAssociationWritable(record, association, kRoleAttributeNotEditable);
        CheckEditTaken(record, (association.*setter)(iRole, text.Get()), association, kRoleAttributeNotEditable);
    });
}

HRESULT CoCSAssociation::put_RoleName(std::int32_t iRole, const com::Bstr& name)
{
    return Run([&](VXComException& record) {
        CCSAssociation& association = Connected(record);
        CheckRoleIndex(record, iRole);
        CheckAssociationWritable(record, association, kRoleAttributeNotEditable);
        // Must run before SetRoleName, so that a taken name is reported while the association is
        // still unchanged.
        CheckRoleAttributeNameFree(record, association, iRole, name.Get());
        CheckEditTaken(record, association.SetRoleName(iRole, name.Get()), association, kRoleAttributeNotEditable);
    });
}

HRESULT CoCSAssociation::get_RoleName(std::int32_t iRole, com::Bstr* name)
{
    return GetRoleText(iRole, name, &COMRole::Name);
}

HRESULT CoCSAssociation::put_RoleMultiplicity(std::int32_t iRole, const com::Bstr& multiplicity)
{
    return PutRoleText(iRole, multiplicity, &CCSAssociation::SetRoleMultiplicity);
}

HRESULT CoCSAssociation::get_RoleMultiplicity(std::int32_t iRole, com::Bstr* multiplicity)
{
    return GetRoleText(iRole, multiplicity, &COMRole::Multiplicity);
}

HRESULT CoCSAssociation::put_RoleDisplayName(std::int32_t iRole, const com::Bstr& displayName)
{
    return PutRoleText(iRole, displayName, &CCSAssociation::SetRoleDisplayName);
}

HRESULT CoCSAssociation::get_RoleDisplayName(std::int32_t iRole, com::Bstr* displayName)
{
    return GetRoleText(iRole, displayName, &COMRole::DisplayName);
}

HRESULT CoCSAssociation::put_RoleDescription(std::int32_t iRole, const com::Bstr& description)
{
    return PutRoleText(iRole, description, &CCSAssociation::SetRoleDescription);
}

HRESULT CoCSAssociation::get_RoleDescription(std::int32_t iRole, com::Bstr* description)
{
    return GetRoleText(iRole, description, &COMRole::Description);
}

HRESULT CoCSAssociation::put_RoleCategoryName(std::int32_t iRole, const com::Bstr& categoryName)
{
    return PutRoleText(iRole, categoryName, &CCSAssociation::SetRoleCategoryName);
}

HRESULT CoCSAssociation::get_RoleCategoryName(std::int32_t iRole, com::Bstr* categoryName)
{
    return GetRoleText(iRole, categoryName, &COMRole::CategoryName);
}

HRESULT CoCSAssociation::put_RoleClassName(std::int32_t iRole, const com::Bstr& className)
{
    return Run([&](VXComException& record) {
        CCSAssociation& association = Connected(record);
        CheckRoleIndex(record, iRole);
        CheckAssociationWritable(record, association, kRoleAttributeNotEditable);
        // A refusal here is reported as a class that was not found, with the given name in the
        // message, which is why PutRoleText does not fit. Any other result counts as success.
        if (association.SetRoleClassName(iRole, className.Get()) == EditResult::Refused) {
            ThrowVXComException(record, E_FAIL, kRoleClassNotFound, className.Get());
        }
    });
}

HRESULT CoCSAssociation::get_RoleClassName(std::int32_t iRole, com::Bstr* className)
{
    return GetRoleText(iRole, className, &COMRole::ClassName);
}
