#pragma once

#include <cstdint>

// The attribute property a find-and-replace lists and changes, in the order of
// the dialog's radio buttons.
enum class ReplaceProperty : std::int32_t {
    Name = 0,
    DisplayName = 1,
    Description = 2,
    Route = 3,
};
