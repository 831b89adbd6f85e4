/*
 * Keeps a history list short and free of repeats.
 */
#include "globalinclude/ownedstringarray.h"

#include "globalinclude/stringhelpers.h"

namespace {

// Positions 0 to 20.
constexpr std::size_t kMaxRecentTexts = 21;

} // namespace

void AddRecent(OwnedStringArray& list, const wchar_t* text)
{
    if (IsEmptyText(text)) return;
    list.InsertAt(0, OwnedString(text));
    // Going backwards, a removal shifts no entry still to be visited; entry 0, just inserted, is
    // spared.
    for (std::size_t at = list.size() - 1; at >= 1; --at) {
        if (at >= kMaxRecentTexts || StringEqualNoCase(list[at].c_str(), text)) list.RemoveAt(at);
    }
}
