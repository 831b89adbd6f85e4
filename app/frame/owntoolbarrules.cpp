/*
 * Decides what names and numbers toolbars may have, and what the Toolbars page may do with the
 * chosen one. The functions keep no state: callers pass in the current names or numbers.
 * Case-blind comparison is shared by the naming of new toolbars and the check of typed names, so a
 * generated name passes that check against the same list.
 */
#include "app/frame/owntoolbarrules.h"

#include "app/frame/toolbarcustomizerules.h"
#include "platform/format.h"
#include "platform/nocase.h"

#include <algorithm>

namespace {

bool NameTaken(std::wstring_view name, std::span<const std::wstring> names, std::optional<std::size_t> self)
{
    // An empty self differs from every index, so no name is skipped; otherwise a toolbar may keep
    // its own name or change only its case.
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (i != self && vx::EqualNoCase(names[i], name)) return true;
    }
    return false;
}

bool IsBlank(wchar_t c)
{
    return c == L' ' || c == L'\t';
}

} // namespace

bool IsOwnToolbar(std::size_t toolbar)
{
    return toolbar >= kFrameToolbarCount;
}

std::wstring NewToolbarName(std::span<const std::wstring> names)
{
    for (std::size_t number = 1;; ++number) {
        // With "custom 1" and "Custom 3" taken, the result is "Custom 2".
        std::wstring name = L"Custom " + std::to_wstring(number);
        if (!NameTaken(name, names, std::nullopt)) return name;
    }
}

int NewToolbarNumber(std::span<const int> numbers)
{
    // Gaps are filled first: 1, 2 and 4 give 3, and an empty list gives 1.
    int number = 1;
    while (std::find(numbers.begin(), numbers.end(), number) != numbers.end()) ++number;
    return number;
}

std::wstring TidyToolbarName(std::wstring_view name)
{
    while (!name.empty() && IsBlank(name.front())) name.remove_prefix(1);
    while (!name.empty() && IsBlank(name.back())) name.remove_suffix(1);
    return std::wstring(name);
}

std::optional<std::wstring> ToolbarNameError(std::wstring_view name, std::span<const std::wstring> names,
                                             std::optional<std::size_t> self)
{
    const std::wstring tidy = TidyToolbarName(name);
    if (tidy.empty()) return std::wstring(L"A toolbar needs a name.");
    // Blanks at the ends are gone by now, so a tab found here stands inside the name and is
    // refused along with line breaks.
    if (std::any_of(tidy.begin(), tidy.end(), [](wchar_t c) { return c < L' ' || c == L'\x7f'; })) {
        return std::wstring(L"A toolbar's name is a single line of text.");
    }
    if (NameTaken(tidy, names, self)) return vx::Format(L"There is already a toolbar named \"%ls\".", tidy);
    return std::nullopt;
}

ToolbarsPageStates ToolbarsPageStatesOf(std::optional<std::size_t> chosen, const ToolbarButtons& buttons)
{
    if (!chosen) return {};
    // The order is rename, remove, reset. Returning here keeps DefaultToolbarButtons to indexes of
    // the window's own toolbars.
    if (IsOwnToolbar(*chosen)) return {true, true, false};
    return {false, false, buttons != DefaultToolbarButtons(*chosen)};
}

std::wstring DeleteToolbarQuestion(std::wstring_view name)
{
    return vx::Format(L"Delete the toolbar \"%ls\" with its buttons?", name);
}
