#include "dialogs/multilinewrap.h"

namespace {

// Blanks, tabs and the line and paragraph ends a plain text field holds.
bool BreaksRun(char16_t unit)
{
    return unit == u' ' || unit == u'\t' || unit == u'\n' || unit == u'\r' || unit == u'\u2028' || unit == u'\u2029';
}

} // namespace

bool WrapsAnywhere(std::u16string_view text)
{
    std::size_t run = 0;
    for (const char16_t unit : text) {
        run = BreaksRun(unit) ? 0 : run + 1;
        if (run > kWordWrapRunLimit) return true;
    }
    return false;
}
