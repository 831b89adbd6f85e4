#pragma once

#include <optional>
#include <string>
#include <string_view>

// Real numbers as the user reads and types them: the program's own format
// ("%.16g" where that reads back as the number, '.' as the point), the point
// swapped for the user's decimal separator. Files never see the separator.

// The number's text with the first '.' replaced by the separator.
std::wstring RealToText(double value, wchar_t separator);
// The leading number of the text (blanks, sign, digits, point, exponent),
// the first separator read as the point; 0 when the text holds no number.
// Only the first 63 characters count.
double RealFromText(std::wstring_view text, wchar_t separator);

// Why the real-number edit refuses a text: longer than the 63 characters
// that are read; a character the user cannot type there (only ASCII digits,
// '+', '-', 'E', 'e' and one separator), which rules out "nan" and "inf"; a
// number beyond the finite range, such as 1e999; a number too near 0 to be
// held, which would read as 0.
enum class RealTextFault { TooLong, Character, NotFinite, TooNearZero };

// The fault that keeps the text out of the edit, however it arrived; none
// when the edit may hold it. A text holding no number is taken: it reads as 0.
std::optional<RealTextFault> RealEditFault(std::wstring_view text, wchar_t separator);
bool IsRealEditText(std::wstring_view text, wchar_t separator);
