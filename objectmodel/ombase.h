#pragma once

#include "globalinclude/ownedstring.h"
#include "globalinclude/stringpairmap.h"
#include "platform/guid.h"

// The part every definition of a library file shares. A definition whose
// ReferenceGUID is all zeros is the primary one that defines its item; one whose
// ReferenceGUID is set extends the item whose PrimaryGUID it names.
class OMBase {
public:
    OMBase() = default;
    OMBase(const OMBase&) = default;
    OMBase& operator=(const OMBase&) = default;
    virtual ~OMBase() = default;

    bool IsPrimary() const { return ReferenceGUID.IsNull(); }

    vx::com::Guid ReferenceGUID;
    vx::com::Guid PrimaryGUID;
    OwnedString Name;
    OwnedString DisplayName;
    OwnedString Description;
    OwnedString CategoryName;
    // Sorted by name without regard to case.
    StringPairMap CustomProperties;
};
