#pragma once

#include "globalinclude/ownedstring.h"
#include "objectmodel/ombase.h"

// One mapping of a binding (or of a legacy Implements record): a class view
// attribute to a composite view attribute. Only From and To are used.
class COMClassViewMapping : public OMBase {
public:
    COMClassViewMapping() = default;
    COMClassViewMapping(const wchar_t* from, const wchar_t* to) : From(from), To(to) {}

    // The class view attribute's name.
    OwnedString From;
    // The composite view attribute's name.
    OwnedString To;
};
