#pragma once

#include <cstdint>

// What a setter of an item did. Automation callers answer success for the first
// two and an error for a refusal; the user interface mostly ignores the result.
enum class EditResult : std::int32_t {
    // The new value was stored.
    Written,
    // The value equals the current one: nothing was stored.
    Unchanged,
    // Nothing can take the edit (no editable definition, a library that may not
    // be changed, a name taken by another item): nothing was stored.
    Refused,
};
