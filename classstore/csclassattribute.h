#pragma once

#include "classstore/csitemt.h"
#include "objectmodel/omattribute.h"

#include <cstdint>

class CCSAssociation;
class CCSClass;
class CVXClassStore;

// The merged attribute of a class. An own attribute stands over the attribute
// definitions that the class's definitions hold. A role attribute has no
// definitions: it stands for one role of an association, in the class named by
// the other role, and reads that role of the association's primary definition.
class CCSClassAttribute final : public CCSItemT<CCSClassAttribute, COMAttribute> {
public:
    // An own attribute of the class.
    explicit CCSClassAttribute(CCSClass* ownerClass) : ownerClass_(ownerClass) {}
    // The role attribute of role 0 or 1 of the association.
    CCSClassAttribute(CCSAssociation* association, std::int32_t roleIndex)
        : association_(association), roleIndex_(roleIndex)
    {
    }

    CSItemType GetType() const override { return ItemAttribute; }
    // A role attribute answers the current Name of its role.
    const wchar_t* GetName() const override;

    // Appends the definition. A primary gives the attribute its name, and one of
    // type Object is made case-fixed and not clone-fixed, in the definition
    // itself and without marking its library.
    void AddDefinition(COMAttribute& definition);

    CCSClass* GetOwnerClass() const { return ownerClass_; }
    CCSAssociation* GetAssociation() const { return association_; }
    std::int32_t GetRoleIndex() const { return roleIndex_; }
    bool IsRoleAttribute() const { return association_ != nullptr; }

    // The store of the owning class, or of the association for a role attribute.
    CVXClassStore* GetClassStore() const;
    // An empty extension of the primary in the class's editable definition for
    // the target library; null when the class has none there.
    COMAttribute* CreateExtension(const COMAttribute& primary, COMVXClassLibrary& target);

private:
    CCSClass* ownerClass_ = nullptr;
    CCSAssociation* association_ = nullptr;
    std::int32_t roleIndex_ = 0;
};
