#pragma once

#include <string>
#include <string_view>

// Real numbers as the user reads and types them: the program's own format
// ("%.16g", '.' as the point), the point swapped for the user's decimal
// separator. Files never see the separator.

// The number's text with the first '.' replaced by the separator.
std::wstring RealToText(double value, wchar_t separator);
// The leading number of the text (blanks, sign, digits, point, exponent),
// the first separator read as the point; 0 when the text holds no number.
// Only the first 63 characters count.
double RealFromText(std::wstring_view text, wchar_t separator);

// Whether the real-number edit may hold the text, however it arrived: at
// most the 63 characters that are read, only the characters it lets the
// user type (ASCII digits, '+', '-', 'E', 'e' and one separator), and a
// reading that a double holds as written, so no infinity, not-a-number,
// overflow, or non-zero number that reads as 0. A text holding no number
// is taken: it reads as 0.
bool IsRealEditText(std::wstring_view text, wchar_t separator);
