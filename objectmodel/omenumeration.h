#pragma once

#include "globalinclude/locationobject.h"
#include "objectmodel/ombase.h"
#include "objectmodel/omtypes.h"

#include <cstdint>
#include <memory>
#include <vector>

class COMEnumeration;
class COMVXClassLibrary;

// One option of an enumeration: Name and Description in the base, no GUID of its
// own in files.
class COMOption : public OMBase {
public:
    explicit COMOption(COMEnumeration* owner) : Owner(owner) {}

    bool IsReadOnly() const;
    void SetModified(bool flag);
    // Where a result about this option points: kind 19 (enumeration option), the
    // enumeration's Name, the option's Name and the given index.
    CLocationObject GetLocation(std::int32_t index) const;

    std::int32_t IntegerValue = 0;
    OptionStatus Status = OptionStatusEnabled;
    COMEnumeration* Owner = nullptr;  // not owned
};

class COMEnumeration : public OMBase {
public:
    explicit COMEnumeration(COMVXClassLibrary* library) : Library(library) {}

    bool IsReadOnly() const;
    void SetModified(bool flag);

    // A new option owned by this enumeration, appended to its options.
    COMOption& AddOption();
    // The first option whose Name equals the name without regard to case; a null
    // name only finds an option whose Name is null.
    COMOption* FindOption(const wchar_t* name) const;

    COMVXClassLibrary* Library = nullptr;  // not owned
    bool EnumIsClosed = false;
    bool StoreAsInteger = false;
    std::vector<std::unique_ptr<COMOption>> Options;
};
