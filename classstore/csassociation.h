#pragma once

#include "classstore/csitemt.h"
#include "objectmodel/omassociation.h"

class CVXClassStore;

// The merged association: every COMAssociation definition of one name. Its two
// roles are read from and written to the primary definition.
class CCSAssociation final : public CCSItemT<CCSAssociation, COMAssociation> {
public:
    explicit CCSAssociation(CVXClassStore* store) : store_(store) {}

    CSItemType GetType() const override { return ItemAssociation; }
    CVXClassStore* GetClassStore() const { return store_; }

    // An empty extension of the primary, with two empty roles, at the end of the
    // library's associations.
    COMAssociation* CreateExtension(const COMAssociation& primary, COMVXClassLibrary& target);

private:
    CVXClassStore* store_;
};
