#pragma once

#include "globalinclude/locationobject.h"
#include "globalinclude/reportseverity.h"

#include <cstdint>
#include <string>

// One line of a check report.
struct CReportEntry {
    std::int32_t kind = 0;  // the item type, for the icon and first column
    std::wstring constructName;
    ReportSeverity severity = ReportSeverity::Ok;
    std::wstring code;  // e.g. "E-C101"; empty for summaries
    std::wstring message;
    CLocationObject location;  // the entry's own copy
};
