#pragma once

#include "globalinclude/findentry.h"

#include <string>

// One row of the find-and-replace list: what the search found, held by names
// and a location so that nothing dangles, and the value a replacement
// proposes for it; empty when there is none.
struct FoundRow {
    CFindEntry entry;
    std::wstring pending;
};
