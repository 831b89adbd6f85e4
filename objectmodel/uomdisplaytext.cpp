/*
 * Works in two passes: a scan looks for a sequence that calls for display text, and only then is
 * the text built and assigned. This keeps a display text the caller already has when the name
 * gives no reason to replace it.
 */
#include "objectmodel/uomdisplaytext.h"

#include "platform/nocase.h"

#include <string>
#include <string_view>

namespace {

constexpr std::wstring_view kDegree = L"deg";
constexpr wchar_t kDegreeSign = L'\u00B0';

bool IsMarkedDigit(wchar_t c) { return c >= L'0' && c <= L'3'; }

bool HasDisplaySequence(std::wstring_view name)
{
    for (std::size_t i = 0; i < name.size(); ++i) {
        // The size test keeps a '^' at the end of the name from reading past it.
        if (name[i] == L'^' && i + 1 < name.size() && IsMarkedDigit(name[i + 1])) return true;
        if (vx::StartsWithNoCase(name.substr(i), kDegree)) return true;
    }
    return false;
}

// Superscript one, two and three; 0 for any other character.
wchar_t Superscript(wchar_t digit)
{
    switch (digit) {
    case L'1':
        return L'\u00B9';
    case L'2':
        return L'\u00B2';
    case L'3':
        return L'\u00B3';
    default:
        return 0;
    }
}

// Goes left to right, taking one digit per '^': "m^2" becomes "m²", "m^23" becomes "m²3" and
// "degC" becomes "°C". "deg" is also replaced inside a longer word.
std::wstring DisplayTextOf(std::wstring_view name)
{
    std::wstring text;
    std::size_t i = 0;
    while (i < name.size()) {
        const wchar_t superscript = (name[i] == L'^' && i + 1 < name.size()) ? Superscript(name[i + 1]) : 0;
        if (superscript != 0) {
            text += superscript;
            i += 2;
        } else if (vx::StartsWithNoCase(name.substr(i), kDegree)) {
            text += kDegreeSign;
            i += kDegree.size();
        } else {
            text += name[i++];
        }
    }
    return text;
}

} // namespace

void MakeUOMDisplayText(const wchar_t* name, OwnedString& displayText)
{
    if (name == nullptr) return;
    const std::wstring_view view(name);
    if (!HasDisplaySequence(view)) return;
    displayText = OwnedString(std::wstring_view(DisplayTextOf(view)));
}
