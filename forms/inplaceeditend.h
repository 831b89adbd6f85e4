#pragma once

#include <functional>
#include <optional>
#include <string>

// Where an in-place cell editor reports how its edit ended, exactly once: the
// text to store, or nothing when the edit was cancelled or left the text as
// it was.
using InPlaceEditEnd = std::function<void(std::optional<std::wstring> text)>;
