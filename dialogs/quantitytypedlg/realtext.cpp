#include "dialogs/quantitytypedlg/realtext.h"

#include "platform/numbers.h"

#include <optional>

namespace {

constexpr std::size_t kRealTextLimit = 63;

void RealTextSwapFirst(std::wstring& text, wchar_t from, wchar_t to)
{
    if (from == to) return;
    const std::size_t at = text.find(from);
    if (at != std::wstring::npos) text[at] = to;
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
    std::wstring copy(text.substr(0, kRealTextLimit));
    RealTextSwapFirst(copy, separator, L'.');
    const std::optional<vx::ParsedDouble> parsed = vx::ParseDouble(copy);
    return parsed ? parsed->value : 0.0;
}
