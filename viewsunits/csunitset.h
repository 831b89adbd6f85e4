#pragma once

#include "classstore/csitemt.h"
#include "objectmodel/omunitset.h"

class CVXClassStore;

// The merged unit set: every COMUnitSet definition of one name.
class CCSUnitSet final : public CCSItemT<CCSUnitSet, COMUnitSet> {
public:
    explicit CCSUnitSet(CVXClassStore* store) : CCSItemT(store), store_(store) {}

    CSItemType GetType() const override { return ItemUnitSet; }
    CVXClassStore* GetClassStore() const { return store_; }

    // An empty extension of the primary at the end of the library's unit sets.
    COMUnitSet* CreateExtension(const COMUnitSet& primary, COMVXClassLibrary& target);
    // After the combine: false, with its definitions dropped, for a unit set
    // that no library defines any more.
    bool PostCombine(const wchar_t* name);
    void CompileXML(class CheckedXMLWriter& writer) const;

    // No definition lies in a library that may not be edited.
    bool AllDefinitionsEditable() const { return AreAllDefinitionsWritable(); }
    // Deletes the definition of the library, or the whole unit set when that is
    // its primary or only one, or when no library is given; the store combines
    // again quietly, which drops the defaults naming a unit set that went. True
    // when the whole unit set went.
    bool Delete(const COMVXClassLibrary* library);
    // Moves the definition of the source library to the target; nothing
    // without one there.
    void MoveToLibrary(COMVXClassLibrary& source, COMVXClassLibrary& target);
    // Renames the unit set and every definition, re-files it and moves the
    // defaults of every quantity type to the new name. Unchanged for the same
    // name without regard to case; refused, with nothing changed, for an empty
    // name, a name another unit set has, or a unit set with a definition in a
    // library that may not be edited.
    EditResult SetName(const wchar_t* newName);

    // A new automation wrapper of the unit set, as its internal interface with
    // one reference.
    [[nodiscard]] HRESULT CreateCoObject(vx::com::ComPtr<ivxCSItem>& out);

private:
    CVXClassStore* store_;
};
