#pragma once

#include <array>
#include <cstddef>

namespace vx {

namespace detail {

// A table rather than comparisons: every GUID of a library passes here 32 times.
constexpr std::array<signed char, 128> kHexDigitValues = [] {
    std::array<signed char, 128> values{};
    for (auto& value : values) value = -1;
    for (int i = 0; i < 10; ++i) values['0' + i] = static_cast<signed char>(i);
    for (int i = 0; i < 6; ++i) {
        values['a' + i] = static_cast<signed char>(10 + i);
        values['A' + i] = static_cast<signed char>(10 + i);
    }
    return values;
}();

} // namespace detail

// The value of a hexadecimal digit in either case, or -1 for any other character.
constexpr int HexDigitValue(wchar_t c)
{
    return c >= 0 && c < 128 ? detail::kHexDigitValues[static_cast<std::size_t>(c)] : -1;
}

} // namespace vx
