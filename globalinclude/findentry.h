#pragma once

#include "globalinclude/locationobject.h"

#include <cstdint>
#include <string>

// One item that a find turned up.
struct CFindEntry {
    std::int32_t kind = 0;  // the item type of what was found
    std::wstring name;
    std::wstring text;  // where it was found, shown as its address
    CLocationObject location;  // the entry's own copy
};
