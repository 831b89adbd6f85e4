#pragma once

#include "classstore/editresult.h"

#include <cstddef>
#include <string>
#include <vector>

class CCSQuantityType;
class CCSUnitSet;
class COMVXClassLibrary;
class CVXClassStore;

inline constexpr wchar_t kUnitSetNameMissing[] = L"No name has been provied for the Unit Set";

// How far a quantity type's default may change: every definition writable,
// only through an extension, or not at all.
enum class UnitSetRowAccess { Yes, ExtendOnly, No };

// The "Can Edit" column's text of the access.
const wchar_t* UnitSetAccessText(UnitSetRowAccess access);

// One quantity type's default unit for the unit set, as the list shows it;
// uom is empty when the quantity type has none.
struct UnitSetRow {
    std::wstring quantityType;
    std::wstring uom;
    UnitSetRowAccess access = UnitSetRowAccess::No;
};

// What OK came to: the dialog closes only on Accepted; a refused write has
// its reason on the thread.
enum class UnitSetOkOutcome { Accepted, DuplicateName, MissingName, Refused };

// The state of the unit set dialog and what its OK writes, apart from any
// window. The defaults live in the quantity types, so OK writes each one
// that changed into its quantity type; one that may not be changed keeps
// its stored default.
class UnitSetDlgRules {
public:
    // Without an item a new unit set is made in the library (null: the root),
    // which also takes the extensions of quantity types that a new set's
    // defaults need. An existing set's defaults extend into the root.
    UnitSetDlgRules(CVXClassStore& store, CCSUnitSet* item, COMVXClassLibrary* library);

    // The unit set shown; the new one once OK created it, null before.
    CCSUnitSet* Item() const { return item_; }
    bool IsEditable() const { return editable_; }
    bool IsFullyWritable() const { return fullyWritable_; }

    std::wstring name;
    std::wstring description;

    // One row per quantity type of the store, sorted by name without regard
    // to case.
    const std::vector<UnitSetRow>& Rows() const { return rows_; }
    // Whether the row's default may be chosen.
    bool CanChangeRow(std::size_t row) const;
    // The units the row's quantity type offers, sorted, no two equal without
    // regard to case.
    std::vector<std::wstring> UOMChoices(std::size_t row) const;
    // A chosen unit becomes the row's default; an empty choice changes nothing.
    void SetRowUOM(std::size_t row, const std::wstring& uom);

    // Every unit set of the store, this one included, sorted.
    std::vector<std::wstring> UnitSetChoices() const;
    // Each row that may change takes its quantity type's default for the
    // other set (possibly none).
    void CopyUnitSet(const std::wstring& unitSetName);

    // Checks the name, makes a new set, renames, and writes the description
    // and the changed defaults.
    UnitSetOkOutcome Commit();

private:
    CCSQuantityType* QuantityTypeOf(std::size_t row) const;
    UnitSetOkOutcome CheckName() const;
    EditResult CommitDescription();
    EditResult CommitDefaults();
    EditResult CommitDefault(CCSQuantityType& quantityType, const std::wstring& uom);

    CVXClassStore& store_;
    CCSUnitSet* item_;
    COMVXClassLibrary* library_;
    // Opened without a set: the library takes the extensions OK needs.
    bool creating_;
    bool editable_ = true;
    bool fullyWritable_ = true;
    std::vector<UnitSetRow> rows_;
};
