#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Numbers written and read with '.' as the decimal point whatever the locale,
// so that files stay the same for every user.
namespace vx {

// "%.16g" as the C locale prints it: 0.1 -> "0.1", 1e20 -> "1e+20", where that
// text reads back as the same double; otherwise the shortest text that does
// (1.7976931348623157e+308 for the largest double). Not-a-number and the
// infinities keep "%.16g"'s "nan", "inf" and "-inf".
std::wstring DoubleToText(double value);

struct ParsedDouble {
    double value = 0.0;
    std::size_t consumed = 0;  // characters taken, blanks at the start included
};

// Reads a number the way "%lf" does in the C locale: blanks at the start, a sign,
// digits with '.', an exponent, inf and nan; a numeric prefix such as "12abc"
// gives 12. Nothing numeric at the start gives no value.
std::optional<ParsedDouble> ParseDouble(std::wstring_view text);

// Reads a decimal integer as "%ld" does (blanks, sign, digits), clamped to the
// 32-bit range. Nothing numeric at the start gives no value.
std::optional<std::int32_t> ParseInt32(std::wstring_view text);

struct ParsedInt32 {
    std::int32_t value = 0;   // the nearest 32-bit value when out of range
    bool outOfRange = false;  // the number lies outside the 32-bit range
};

// Reads as ParseInt32 does, telling a number outside the 32-bit range apart
// from one that lies on a limit, for the places that refuse it.
std::optional<ParsedInt32> ParseInt32Checked(std::wstring_view text);

} // namespace vx
