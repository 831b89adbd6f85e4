/*
 * Converts between a double and its text in the user's notation, and decides which texts an edit
 * may hold. Reading and checking prepare the text with the same helper and use the same parser, so
 * a text that passes the check is later read as the number that was checked.
 */
#include "dialogs/quantitytypedlg/realtext.h"

#include "platform/numbers.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr std::size_t kRealTextLimit = 63;

void RealTextSwapFirst(std::wstring& text, wchar_t from, wchar_t to)
{
    // Only the first occurrence is swapped; RealEditFault refuses a text with a second separator
    // before it gets this far.
    if (from == to) return;
    const std::size_t at = text.find(from);
    if (at != std::wstring::npos) text[at] = to;
}

// The text as the C runtime reads it: cut to the read length, the
// separator swapped for the point.
std::wstring RealTextForReading(std::wstring_view text, wchar_t separator)
{
    std::wstring copy(text.substr(0, kRealTextLimit));
    RealTextSwapFirst(copy, separator, L'.');
    return copy;
}

bool IsRealEditCharacter(wchar_t c, wchar_t separator)
{
    return (c >= L'0' && c <= L'9') || c == L'+' || c == L'-' || c == L'E' || c == L'e' || c == separator;
}

// A reading of 0 from a mantissa with a non-zero digit is an underflow.
bool RealTextReadsAsZeroWrongly(const std::wstring& read, const vx::ParsedDouble& parsed)
{
    if (parsed.value != 0.0) return false;
    // Only the part the parser consumed counts, and the exponent is cut off: 0e5 has the mantissa
    // 0 and is a true zero, while 1e-400 reads as 0 with the mantissa 1.
    const std::wstring_view number = std::wstring_view(read).substr(0, parsed.consumed);
    const std::wstring_view mantissa = number.substr(0, number.find_first_of(L"Ee"));
    return std::any_of(mantissa.begin(), mantissa.end(), [](wchar_t c) { return c >= L'1' && c <= L'9'; });
}

} // namespace

std::wstring RealToText(double value, wchar_t separator)
{
    std::wstring text = vx::DoubleToText(value);
    RealTextSwapFirst(text, L'.', separator);
    return text;
}

double RealFromText(std::wstring_view text, wchar_t separator)
{
    const std::optional<vx::ParsedDouble> parsed = vx::ParseDouble(RealTextForReading(text, separator));
    return parsed ? parsed->value : 0.0;
}

std::optional<RealTextFault> RealEditFault(std::wstring_view text, wchar_t separator)
{
    // Length comes first because reading cuts the text at 63 characters, so a longer one would be
    // judged by its beginning alone.
    if (text.size() > kRealTextLimit) return RealTextFault::TooLong;
    // The character test below accepts the separator anywhere, so repeats have to be counted here.
    if (std::count(text.begin(), text.end(), separator) > 1) return RealTextFault::Character;
    if (!std::all_of(text.begin(), text.end(), [&](wchar_t c) { return IsRealEditCharacter(c, separator); })) {
        return RealTextFault::Character;
    }
    const std::wstring read = RealTextForReading(text, separator);
    const std::optional<vx::ParsedDouble> parsed = vx::ParseDouble(read);
    // A text without a number, such as an empty one, has to pass, or the user could not clear the
    // edit.
    if (!parsed) return std::nullopt;
    if (!std::isfinite(parsed->value)) return RealTextFault::NotFinite;
    if (RealTextReadsAsZeroWrongly(read, *parsed)) return RealTextFault::TooNearZero;
    return std::nullopt;
}

bool IsRealEditText(std::wstring_view text, wchar_t separator) { return !RealEditFault(text, separator); }
