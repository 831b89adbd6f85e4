#include "classstore/csclassattribute.h"

#include "classstore/csassociation.h"
#include "classstore/csclass.h"
#include "objectmodel/omclass.h"

#include <cstddef>

namespace {

const COMRole* RoleOf(const CCSAssociation& association, std::int32_t roleIndex)
{
    const COMAssociation* primary = association.GetPrimaryDefinition();
    if (primary == nullptr || roleIndex < 0 || roleIndex > 1) return nullptr;
    return &primary->Roles[static_cast<std::size_t>(roleIndex)];
}

} // namespace

const wchar_t* CCSClassAttribute::GetName() const
{
    const COMRole* role = association_ != nullptr ? RoleOf(*association_, roleIndex_) : nullptr;
    return role != nullptr ? role->Name.c_str() : CCSItemT::GetName();
}

void CCSClassAttribute::AddDefinition(COMAttribute& definition)
{
    CCSItemT::AddDefinition(definition);
    if (!definition.IsPrimary()) return;
    SetItemName(definition.Name.c_str());
    if (definition.Type == AttributeTypeObject) {
        definition.CaseFixed = TriStateTrue;
        definition.CloneFixed = TriStateFalse;
    }
}

CVXClassStore* CCSClassAttribute::GetClassStore() const
{
    if (association_ != nullptr) return association_->GetClassStore();
    return ownerClass_ != nullptr ? ownerClass_->GetClassStore() : nullptr;
}

COMAttribute* CCSClassAttribute::CreateExtension(const COMAttribute& primary, COMVXClassLibrary& target)
{
    COMClass* classDefinition =
        ownerClass_ != nullptr ? ownerClass_->GetEditableDefinition(true, &target, false) : nullptr;
    if (classDefinition == nullptr) return nullptr;
    COMAttribute& extension = classDefinition->AddAttribute();
    extension.Name = primary.Name;
    extension.ReferenceGUID = primary.PrimaryGUID;
    classDefinition->SetModified(true);
    return &extension;
}
