#include "dialogs/multilinewrap.h"

namespace {

// Blanks, tabs and the line and paragraph ends a plain text field holds.
bool BreaksRun(QChar unit)
{
    const char16_t code = unit.unicode();
    return code == u' ' || code == u'\t' || code == u'\n' || code == u'\r' || code == u'\u2028' || code == u'\u2029';
}

} // namespace

bool WrapsAnywhere(QStringView text)
{
    std::size_t run = 0;
    for (const QChar unit : text) {
        run = BreaksRun(unit) ? 0 : run + 1;
        if (run > kWordWrapRunLimit) return true;
    }
    return false;
}
