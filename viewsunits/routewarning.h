#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// A route failure whose description reads "WARNING:<check id>,<text>" carries
// a doubtful result rather than an error.

// Whether the description begins with "WARNING:" in any case.
bool IsRouteWarning(std::wstring_view description);
// The text of a warning with this check id: the id in decimal digits, a comma
// and at least one character. Nothing for any other description.
std::optional<std::wstring> RouteWarningText(std::wstring_view description, std::int32_t checkId);
