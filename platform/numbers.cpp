#include "platform/numbers.h"


#include <charconv>
#include <cmath>
#include <clocale>
#include <cstdlib>
#include <limits>
#include <string>
#include <locale.h>

namespace vx {
namespace {

locale_t CLocale()
{
    static const locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return c;
}

bool IsNumberBlank(wchar_t c) { return c == L' ' || c == L'\t' || c == L'\n' || c == L'\r' || c == L'\v' || c == L'\f'; }

// Whether the text, read as the file readers read numbers, gives the value.
bool ReadsBackAs(const char* first, const char* last, double value)
{
    const std::string text(first, last);
    return strtod_l(text.c_str(), nullptr, CLocale()) == value;
}

} // namespace

std::wstring DoubleToText(double value)
{
    char buffer[64];
    std::to_chars_result written = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 16);
    if (written.ec != std::errc()) return L"0";
    // Sixteen digits cannot tell every pair of doubles apart: the largest ones
    // would read back as infinity. Such a value gets the shortest text that
    // reads back as itself; every other keeps the bytes files always had.
    if (std::isfinite(value) && !ReadsBackAs(buffer, written.ptr, value)) {
        written = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general);
        if (written.ec != std::errc()) return L"0";
    }
    return std::wstring(buffer, written.ptr);
}

std::optional<ParsedDouble> ParseDouble(std::wstring_view text)
{
    // Only ASCII can form a number; stop the copy at the first other character.
    std::string ascii;
    for (wchar_t c : text) {
        if (c <= 0 || c > 0x7F) break;
        ascii.push_back(static_cast<char>(c));
    }
    char* end = nullptr;
    const double value = strtod_l(ascii.c_str(), &end, CLocale());
    if (end == ascii.c_str()) return std::nullopt;
    return ParsedDouble{value, static_cast<std::size_t>(end - ascii.c_str())};
}

std::optional<ParsedInt32> ParseInt32Checked(std::wstring_view text)
{
    std::size_t pos = 0;
    while (pos < text.size() && IsNumberBlank(text[pos])) ++pos;
    bool negative = false;
    if (pos < text.size() && (text[pos] == L'+' || text[pos] == L'-')) {
        negative = text[pos] == L'-';
        ++pos;
    }
    const std::size_t digitsStart = pos;
    std::int64_t value = 0;
    constexpr std::int64_t limit = std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1;
    while (pos < text.size() && text[pos] >= L'0' && text[pos] <= L'9') {
        if (value <= limit) value = value * 10 + (text[pos] - L'0');
        ++pos;
    }
    if (pos == digitsStart) return std::nullopt;
    if (negative) value = -value;
    if (value > std::numeric_limits<std::int32_t>::max()) {
        return ParsedInt32{std::numeric_limits<std::int32_t>::max(), true};
    }
    if (value < std::numeric_limits<std::int32_t>::min()) {
        return ParsedInt32{std::numeric_limits<std::int32_t>::min(), true};
    }
    return ParsedInt32{static_cast<std::int32_t>(value), false};
}

std::optional<std::int32_t> ParseInt32(std::wstring_view text)
{
    const std::optional<ParsedInt32> parsed = ParseInt32Checked(text);
    if (!parsed) return std::nullopt;
    return parsed->value;
}

} // namespace vx
