#pragma once

#include "globalinclude/ownedstring.h"
#include "globalinclude/sortedstringset.h"
#include "objectmodel/ombase.h"

#include <array>

class COMVXClassLibrary;

// One end of an association. A role made in memory gets a GUID of its own at
// once; it has no pointer back to its association.
class COMRole : public OMBase {
public:
    COMRole();

    OwnedString Multiplicity;
    // The class at this end.
    OwnedString ClassName;
};

class COMAssociation : public OMBase {
public:
    explicit COMAssociation(COMVXClassLibrary* library) : Library(library) {}

    bool IsReadOnly() const;
    void SetModified(bool flag);

    COMVXClassLibrary* Library = nullptr;  // not owned
    // Always exactly two: role index 0 (the file's first Role) and 1.
    std::array<COMRole, 2> Roles;
    SortedStringSet DisciplineNames;
};
