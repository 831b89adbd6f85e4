#pragma once

#include <cstdint>
#include <string>

// The place in the model that a check, find or usage result points to.
struct CLocationObject {
    std::int32_t kind = 0;       // the item type of the place
    std::wstring constructName;  // the top-level item
    std::wstring subName;        // the part inside it (attribute, option); empty when none
    std::int32_t index = 0;      // a place inside the item set by the producer; 0 when none

    friend bool operator==(const CLocationObject&, const CLocationObject&) = default;
};
