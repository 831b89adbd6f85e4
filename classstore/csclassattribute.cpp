/*
 * Serves both attributes that a class defines itself and attributes that stand for a role of an
 * association. Name, store and showing class come from the association while there is one, and
 * otherwise from the attribute's own data or its owner class. The role link is made only when an
 * association is involved, and stays in place once made.
 */
#include "classstore/csclassattribute.h"

#include "classstore/csassociation.h"
#include "classstore/csclass.h"
#include "classstore/ownerstore.h"
#include "objectmodel/omclass.h"

CCSClassAttribute::CCSClassAttribute(CCSClass* ownerClass) : CCSItemT(OwnerStore(ownerClass)), ownerClass_(ownerClass)
{
}

CCSClassAttribute::CCSClassAttribute(CCSAssociation* association, std::int32_t roleIndex)
    : CCSItemT(OwnerStore(association)), role_(std::make_unique<RoleLink>())
{
    role_->association = association;
    role_->roleIndex = roleIndex;
    // Lets GetGUID go on answering with the GUID copied below after the association has been
    // cleared, when the role itself can no longer be reached.
    role_->madeForRole = true;
    const COMRole* role = association != nullptr ? association->GetRole(roleIndex) : nullptr;
    if (role == nullptr) return;
    SetItemName(role->Name.c_str());
    role_->roleGuid = role->PrimaryGUID;
}

const wchar_t* CCSClassAttribute::GetName() const { return GetNameString().c_str(); }

const OwnedString& CCSClassAttribute::GetNameString() const
{
    const COMRole* role = GetRole();
    // Read from the role at each call, so a renamed role shows at once; the item name is used when
    // there is no role.
    return role != nullptr ? role->Name : CCSItemT::GetNameString();
}

const vx::com::Guid& CCSClassAttribute::GetGUID() const
{
    // An attribute that was only linked to an association later, through SetAssociation, keeps the
    // GUID of its own definition.
    return role_ != nullptr && role_->madeForRole ? role_->roleGuid : CCSItemT::GetGUID();
}

void CCSClassAttribute::SetAssociation(CCSAssociation* association)
{
    // Clearing a link that never existed makes none. An existing link keeps its role index and
    // GUID when cleared, which lets AddAssociationRole recognise the attribute later.
    if (role_ == nullptr && association == nullptr) return;
    if (role_ == nullptr) role_ = std::make_unique<RoleLink>();
    role_->association = association;
}

void CCSClassAttribute::AddDefinition(COMAttribute& definition)
{
    CCSItemT::AddDefinition(definition);
    // Extensions stop here, so they neither rename the attribute nor have their flags set.
    if (!definition.IsPrimary()) return;
    SetItemName(definition.Name.c_str());
    if (definition.Type == AttributeTypeObject) {
        // For an Object attribute these two flags follow from the type and replace what the
        // definition held.
        definition.CaseFixed = TriStateTrue;
        definition.CloneFixed = TriStateFalse;
    }
}

void CCSClassAttribute::FileOwnerReferences() const
{
    if (ownerClass_ != nullptr && GetAssociation() == nullptr) ownerClass_->FileReferences();
}

CVXClassStore* CCSClassAttribute::GetClassStore() const
{
    if (const CCSAssociation* association = GetAssociation()) return association->GetClassStore();
    return OwnerStore(ownerClass_);
}

COMAttribute* CCSClassAttribute::CreateExtension(const COMAttribute& primary, COMVXClassLibrary& target)
{
    // The extension needs a definition of the owner class in the target library to live in;
    // without an owner class or such a definition the result is null.
    COMClass* classDefinition =
        ownerClass_ != nullptr ? ownerClass_->GetEditableDefinition(true, &target, false) : nullptr;
    if (classDefinition == nullptr) return nullptr;
    COMAttribute& extension = classDefinition->AddAttribute();
    extension.Name = primary.Name;
    // Ties the extension to the primary definition it extends; the primary's GUID is not taken
    // over as its own.
    extension.ReferenceGUID = primary.PrimaryGUID;
    classDefinition->SetModified(true);
    return &extension;
}

COMAttribute* CCSClassAttribute::FindDefinitionInLibrary(const COMVXClassLibrary* library) const
{
    return FirstDefinitionIn(GetDefinitions(), library);
}

COMRole* CCSClassAttribute::GetRole() const
{
    const CCSAssociation* association = GetAssociation();
    return association != nullptr ? association->GetRole(GetRoleIndex()) : nullptr;
}

const wchar_t* CCSClassAttribute::GetShowingClassName() const
{
    const CCSAssociation* association = GetAssociation();
    // A role attribute is shown in the class that the association gives for its role index, not in
    // ownerClass_.
    const CCSClass* shownIn = association != nullptr ? association->GetRoleOwnerClass(GetRoleIndex()) : ownerClass_;
    return shownIn != nullptr ? shownIn->GetName() : nullptr;
}

CLocationObject CCSClassAttribute::GetLocation(std::int32_t column) const
{
    CLocationObject location;
    location.kind = ItemAttribute;
    const wchar_t* className = GetShowingClassName();
    if (className != nullptr) location.constructName = className;
    const wchar_t* name = GetName();
    if (name != nullptr) location.subName = name;
    location.index = column;
    return location;
}

bool CCSClassAttribute::AreAllDefinitionsWritable() const
{
    return !IsRoleAttribute() && CCSItemT::AreAllDefinitionsWritable();
}

bool CCSClassAttribute::IsEditable() const { return !IsRoleAttribute() && CanEdit(); }
