/*
 * Recognises warnings carried in a failure's description and extracts the text for one check: for
 * check 12, "WARNING:12,Too long" gives "Too long".
 */
#include "viewsunits/routewarning.h"

#include "platform/nocase.h"

#include <cstddef>

namespace {

constexpr std::wstring_view kWarningPrefix = L"WARNING:";

bool IsDecimal(std::wstring_view text)
{
    if (text.empty()) return false;
    for (const wchar_t c : text) {
        if (c < L'0' || c > L'9') return false;
    }
    return true;
}

// The digits as a number; nothing when they do not fit.
std::optional<std::int64_t> DecimalValue(std::wstring_view digits)
{
    std::int64_t value = 0;
    for (const wchar_t c : digits) {
        // Leaves room for value * 10 + 9, since signed overflow is undefined.
        if (value > (INT64_MAX - 9) / 10) return std::nullopt;
        value = value * 10 + (c - L'0');
    }
    return value;
}

} // namespace

bool IsRouteWarning(std::wstring_view description) { return vx::StartsWithNoCase(description, kWarningPrefix); }

std::optional<std::wstring> RouteWarningText(std::wstring_view description, std::int32_t checkId)
{
    if (!IsRouteWarning(description)) return std::nullopt;
    const std::wstring_view rest = description.substr(kWarningPrefix.size());
    const std::size_t comma = rest.find(L',');
    if (comma == std::wstring_view::npos || comma + 1 == rest.size()) return std::nullopt;
    const std::wstring_view id = rest.substr(0, comma);
    // Compared as numbers, so "007" matches check 7; a negative check id matches nothing, as a
    // sign is not a digit.
    if (!IsDecimal(id) || DecimalValue(id) != std::optional<std::int64_t>(checkId)) return std::nullopt;
    // Later commas belong to the text.
    return std::wstring(rest.substr(comma + 1));
}
