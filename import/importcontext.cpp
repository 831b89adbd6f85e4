/*
 * Builds a skip key from its fields and looks it up whole in the sorted set, so an item's key does
 * not match its members, nor the reverse.
 */
#include "import/importcontext.h"

#include <initializer_list>
#include <string>

namespace {

std::wstring JoinKey(std::initializer_list<std::wstring_view> fields)
{
    std::wstring key;
    bool first = true;
    for (const std::wstring_view field : fields) {
        // A flag, not an empty key, marks the first field: an empty first field still gets its
        // separator.
        if (!first) key += L'!';
        key += field;
        first = false;
    }
    return key;
}

} // namespace

bool ImportContext::IsSkipped(std::wstring_view tag, std::wstring_view name) const
{
    return skipKeys.Find(JoinKey({tag, name})).found;
}

bool ImportContext::IsSkipped(std::wstring_view tag, std::wstring_view name, std::wstring_view member) const
{
    return skipKeys.Find(JoinKey({tag, name, member})).found;
}
