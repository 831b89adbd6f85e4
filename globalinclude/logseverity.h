#pragma once

#include <cstdint>

// How much a log line matters, on a scale of its own: a progress line is no
// warning. The module's threshold is a value of this scale too, and a line
// reaches the output pane only when its severity is greater than the threshold.
// Any other value of the underlying type is accepted and shown as progress.
enum class LogSeverity : std::int32_t {
    Trace = 0,     // detail, grey
    Detail = 1,    // detail, grey
    Progress = 2,  // black
    Warning = 3,   // warnings and errors alike: red, the log tab brought forward
};
