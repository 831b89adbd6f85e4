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
