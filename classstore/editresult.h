#pragma once

#include <cstdint>

// What a setter of an item did. Automation callers answer success for the first
// two and an error for a refusal; the user interface mostly ignores the result.
enum class [[nodiscard]] EditResult : std::int32_t {
    // The new value was stored.
    Written,
    // The value equals the current one: nothing was stored.
    Unchanged,
    // Nothing can take the edit (no editable definition, a library that may not
    // be changed, a name taken by another item): nothing was stored.
    Refused,
};

// Takes the result of an edit made as one step of a larger one that goes on
// whatever the step did: the target keeps what it refuses or already has.
inline void AllowRefusal(EditResult) {}
