#pragma once

#include "classstore/csitemt.h"
#include "globalinclude/ownedstringarray.h"
#include "objectmodel/omquantitytype.h"
#include "viewsunits/csuom.h"

#include <memory>
#include <vector>

class CVXClassStore;

// The merged quantity type: every COMQuantityType definition of one name, with
// the UOM items that their units of measure make. A quantity type whose primary
// names a base type takes its units, display order and defaults from it. Every
// walk up the base types stops at a base type that is missing or that the walk
// met already; the type reached last is then taken as the base type.
class CCSQuantityType final : public CCSItemT<CCSQuantityType, COMQuantityType> {
public:
    explicit CCSQuantityType(CVXClassStore* store) : CCSItemT(store), store_(store) {}

    CSItemType GetType() const override { return ItemQuantityType; }
    CVXClassStore* GetClassStore() const { return store_; }

    // Appends the definition and merges its units of measure into the UOM items
    // by name without regard to case, making an item for each new name.
    void AddDefinition(COMQuantityType& definition);
    // Forgets the definitions of the quantity type and of its UOM items.
    void ClearDefinitions();

    // The quantity type's own UOM items, in order.
    const std::vector<std::unique_ptr<CCSUOM>>& GetOwnUOMs() const { return uoms_; }
    // The quantity type of that name in the same store, or null.
    CCSQuantityType* LookupQuantityType(const wchar_t* name) const;

    // The primary's base type name, else the quantity type's own name; null
    // without a primary.
    const wchar_t* GetBaseTypeName() const;
    // Appends the UOM items of the root base type.
    void GetUOMs(std::vector<CCSUOM*>& out) const;
    // The order of the last definition that has one, else the base type's, else
    // the names of the own UOM items.
    void GetUOMDisplayOrder(OwnedStringArray& out) const;
    // Stores the whole list unless it equals the effective order name by name
    // without regard to case: in the editable definition, or over a later
    // definition's order in that one (refused when it may not be edited). An
    // empty list clears the order that the item's own definitions give.
    EditResult SetUOMDisplayOrder(const OwnedStringArray& order);
    // The first entry of the effective display order; null when there is none.
    const wchar_t* GetFirstDisplayUOM() const;
    // The unit that the last definition maps the unit set to, else the base
    // type's, else the first display unit.
    const wchar_t* GetDefaultUOM(const wchar_t* unitSetName) const;

    // An empty extension of the primary at the end of the library's quantity types.
    COMQuantityType* CreateExtension(const COMQuantityType& primary, COMVXClassLibrary& target);

    // After the combine: false, with its definitions dropped, for a quantity
    // type that no library defines any more or whose base type is not defined.
    // One that stays drops the units no library defines any more, and the
    // unit-set defaults and display order entries that name undefined unit
    // sets or units (outside class stores, which never change).
    bool PostCombine(const wchar_t* name);
    // The unit of that name among the units of the root base type; null when
    // there is none.
    CCSUOM* FindUOM(const wchar_t* name) const;
    void CompileXML(class CheckedXMLWriter& writer) const;
    void DisconnectWrappers();

    // A base type has no primary or a primary that names no base type.
    bool IsBaseType() const;
    // The quantity type the primary names as its base (null when the store has
    // none of that name), the item itself when it names none; null without a
    // primary.
    CCSQuantityType* GetBaseType() const;
    // The own UOM item of that name without regard to case, or null.
    CCSUOM* FindOwnUOM(const wchar_t* name) const;

    // Deletes the definition of the library, or the whole quantity type when
    // that is its primary or only one, or when no library is given; the store
    // combines again quietly. True when the whole quantity type went.
    bool Delete(const COMVXClassLibrary* library);
    // Moves the definition of the source library, its units with it, to the
    // target; nothing without one there.
    void MoveToLibrary(COMVXClassLibrary& source, COMVXClassLibrary& target);
    // Renames the quantity type and every definition, re-files it and corrects
    // the attributes that name it, and for a base type the types derived from
    // it. Unchanged for the same name without regard to case; refused, with
    // nothing changed, for an empty name or one another quantity type has.
    EditResult SetName(const wchar_t* newName);
    // The attributes of classes, composite views and class views that name the
    // quantity type, in this order.
    void FindUsages(class CUsageInfo& usages) const;

    // A new unit (linear, factor 1, offset 0, a fresh GUID) in the editable
    // definition, made in the root library when needed. Null, with nothing
    // changed, for a derived type, a name the type finds already, or when no
    // definition can take it.
    CCSUOM* AddUOM(const wchar_t* name);
    // Deletes every definition of the unit and the unit item; the defaults and
    // display entries naming it go at the next combine. False, with nothing
    // changed, for a derived type, a unit of another type, or a unit with a
    // definition in a library that may not be edited.
    bool DeleteUOM(CCSUOM* uom);
    // Whether the unit may be renamed or deleted: an own unit of a base type
    // with no definition in a library that may not be edited.
    bool CanEditUOM(const CCSUOM* uom) const;
    // After a unit rename: the defaults naming the old unit and the first
    // display entry naming it take the new name, except in class stores,
    // which a warning names instead.
    void RenameUOMReferences(const wchar_t* oldName, const wchar_t* newName);
    // After a unit set rename: the default of the old unit set moves to the new
    // name, replacing one that name had, except in class stores.
    void RenameUnitSetReferences(const wchar_t* oldName, const wchar_t* newName);

    // A new automation wrapper of the quantity type, as its internal interface with
    // one reference.
    [[nodiscard]] HRESULT CreateCoObject(vx::com::ComPtr<ivxCSItem>& out);

    // Automation: maps the unit set to the unit where the mapping shows (over a
    // later definition's mapping into that definition, else into the editable
    // definition, made when needed). Unchanged when the effective default names
    // the unit already without regard to case; refused, with nothing changed,
    // when that definition may not be edited.
    EditResult SetUnitSetUOM(const wchar_t* unitSetName, const wchar_t* uomName);

private:
    using Visited = std::vector<const CCSQuantityType*>;

    // The base type to go on with, or null when the walk ends here: no base
    // named, the base missing, or met already. Records this type as visited.
    const CCSQuantityType* NextBaseType(Visited& visited) const;
    bool CopyOwnDisplayOrder(OwnedStringArray& out) const;
    const wchar_t* OwnFirstDisplayUOM() const;
    const wchar_t* OwnDefaultUOM(const wchar_t* unitSetName) const;
    const wchar_t* FirstDisplayUOMFrom(Visited& visited) const;
    // The base type at the end of the walk, this type itself for a base type.
    const CCSQuantityType* RootBaseType() const;
    // Counts the references it drops, or would drop while an include is missing.
    std::size_t CorrectUnitReferences(COMQuantityType& definition, bool keep);
    bool IsKnownUOM(const wchar_t* name) const;
    // For a base type that was renamed: the types derived from it follow.
    void CorrectDerivedBaseNames(const wchar_t* oldName);

    CVXClassStore* store_;
    std::vector<std::unique_ptr<CCSUOM>> uoms_;
};
