#pragma once

#include <cstdint>

// How much a line of a check report matters. Each line stores the number, and
// the error count of a report counts the lines of Error.
enum class ReportSeverity : std::int32_t {
    Ok = 0,
    Information = 1,
    Warning = 2,
    Error = 3,
    Fatal = 4,
};
