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
    // After the combine: false, with its definitions dropped, for a unit set
    // that no library defines any more.
    bool PostCombine(const wchar_t* name);
    void CompileXML(class CheckedXMLWriter& writer) const;

    // A new automation wrapper of the unit set, as its internal interface with
    // one reference.
    [[nodiscard]] HRESULT CreateCoObject(vx::com::ComPtr<ivxCSItem>& out);

private:
    CVXClassStore* store_;
};
