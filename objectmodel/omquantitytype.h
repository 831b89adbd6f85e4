#pragma once

#include "globalinclude/ownedstring.h"
#include "globalinclude/ownedstringarray.h"
#include "globalinclude/stringpairmap.h"
#include "objectmodel/ombase.h"
#include "objectmodel/omtypes.h"

#include <memory>
#include <vector>

class COMQuantityType;
class COMVXClassLibrary;

// A unit of measure of a quantity type. Made with Formula, Offset and Factor
// not set, as the library reader wants them until the file gives values.
class COMUOM : public OMBase {
public:
    explicit COMUOM(COMQuantityType* owner) : Owner(owner) {}

    COMQuantityType* Owner = nullptr;  // not owned
    UOMFormula Formula = UOMFormulaNotSet;
    double Offset = kUOMValueNotSet;
    double Factor = kUOMValueNotSet;
};

class COMQuantityType : public OMBase {
public:
    explicit COMQuantityType(COMVXClassLibrary* library) : Library(library) {}

    // A new UOM owned by this quantity type, appended to its UOMs.
    COMUOM& AddUOM();
    // The first UOM whose Name equals the name without regard to case; a null
    // name only finds a UOM whose Name is null.
    COMUOM* FindUOM(const wchar_t* name) const;

    COMVXClassLibrary* Library = nullptr;  // not owned
    // The quantity type this one is based on; empty for a base type.
    OwnedString BaseTypeName;
    // The base quantity type's item GUID when this one was created on it; kept in
    // memory only, the library files neither write nor read it.
    vx::com::Guid BaseTypeGUID;
    // UOM names in file order.
    OwnedStringArray UOMDisplayOrder;
    // Unit set name to the name of the UOM that the unit set uses here.
    StringPairMap UnitSetUOMs;
    std::vector<std::unique_ptr<COMUOM>> UOMs;
};
