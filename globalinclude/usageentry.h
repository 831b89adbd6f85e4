#pragma once

#include "globalinclude/locationobject.h"

#include <cstdint>
#include <string>

// One place where an item is used.
struct CUsageEntry {
    std::int32_t kind = 0;  // the item type of the user
    std::wstring name;
    std::wstring text;
    CLocationObject location;  // the entry's own copy
};
