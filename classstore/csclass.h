#pragma once

#include "classstore/csclassattribute.h"
#include "classstore/csitemt.h"
#include "objectmodel/omclass.h"

#include <memory>
#include <vector>

class CVXClassStore;

// The merged class: every COMClass definition of one name in the store's
// libraries, with the attribute items that their attribute definitions make and
// the role attributes that associations give it. It owns both lists.
class CCSClass final : public CCSItemT<CCSClass, COMClass> {
public:
    explicit CCSClass(CVXClassStore* store) : store_(store) {}
    ~CCSClass() override;

    CSItemType GetType() const override { return ItemClass; }
    CVXClassStore* GetClassStore() const { return store_; }

    // Appends the definition and merges its attribute definitions into the own
    // attributes, ordered by the precedence of the library of each attribute's
    // primary definition, the root library's first.
    void AddDefinition(COMClass& definition);

    // In their order; owned by the class.
    const std::vector<std::unique_ptr<CCSClassAttribute>>& GetOwnAttributes() const { return ownAttributes_; }
    const std::vector<std::unique_ptr<CCSClassAttribute>>& GetRoleAttributes() const { return roleAttributes_; }

    // An empty extension of the primary at the end of the library's classes.
    COMClass* CreateExtension(const COMClass& primary, COMVXClassLibrary& target);
    void DisconnectWrappers();

private:
    CVXClassStore* store_;
    std::vector<std::unique_ptr<CCSClassAttribute>> ownAttributes_;
    std::vector<std::unique_ptr<CCSClassAttribute>> roleAttributes_;
};
