#pragma once

#include "globalinclude/locationobject.h"

#include <cstdint>
#include <string>

// One line of a check report.
struct CReportEntry {
    std::int32_t kind = 0;  // the item type, for the icon and first column
    std::wstring constructName;
    std::int32_t severity = 0;  // 0 OK, 1 information, 2 warning, 3 error, 4 fatal error
    std::wstring code;          // e.g. "E-C101"; empty for summaries
    std::wstring message;
    CLocationObject location;  // the entry's own copy
};
