#pragma once

#include "objectmodel/omtypes.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

// The words an option's status shows and its status editor offers, in the
// order of the status values.
inline constexpr std::array<const wchar_t*, 4> kOptionStatusWords{L"Enabled", L"Disabled", L"Compulsory",
                                                                   L"Deprecated"};

// The word of a status; empty for a value outside the four.
std::wstring OptionStatusWord(std::int32_t status);

// A typed or pasted status: a text starting with "C" or "c" is Compulsory,
// "Disabled" and "Deprecated" (without regard to case) are themselves, and
// anything else is Enabled, so that no text leaves an option without a status.
OptionStatus ParseOptionStatus(std::wstring_view text);
