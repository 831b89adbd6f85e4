#pragma once

#include "classstore/csitemt.h"
#include "objectmodel/omunitset.h"

class CVXClassStore;

// The merged unit set: every COMUnitSet definition of one name.
class CCSUnitSet final : public CCSItemT<CCSUnitSet, COMUnitSet> {
public:
    explicit CCSUnitSet(CVXClassStore* store) : store_(store) {}

    CSItemType GetType() const override { return ItemUnitSet; }
    CVXClassStore* GetClassStore() const { return store_; }

    // An empty extension of the primary at the end of the library's unit sets.
    COMUnitSet* CreateExtension(const COMUnitSet& primary, COMVXClassLibrary& target);

private:
    CVXClassStore* store_;
};
