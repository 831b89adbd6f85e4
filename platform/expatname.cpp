/*
 * Cuts an Expat name at its separators. With SEP as the separator, "u SEP item SEP p" gives uri
 * "u", local name "item" and prefixed name "p:item", while a plain "item" gives just a local name.
 */
#include "platform/expatname.h"

#include "platform/utf8.h"

#include <string_view>

namespace vx::sax {

void SplitExpatName(const char* name, ExpatName& into)
{
    std::string_view rest(name);
    const std::size_t afterUri = rest.find(kExpatNameSeparator);
    if (afterUri != std::string_view::npos) {
        Utf8ToWideInto(rest.substr(0, afterUri), into.uri);
        rest.remove_prefix(afterUri + 1);
    } else {
        into.uri.clear();
    }
    const std::size_t afterLocal = rest.find(kExpatNameSeparator);
    // Without a second separator the length is npos, and substr then takes all the rest.
    Utf8ToWideInto(rest.substr(0, afterLocal), into.localName);
    into.prefixed = afterLocal != std::string_view::npos;
    // prefixedName may keep old text here; QName doesn't read it while prefixed is false.
    if (!into.prefixed) return;
    Utf8ToWideInto(rest.substr(afterLocal + 1), into.prefixedName);
    into.prefixedName += L':';
    into.prefixedName += into.localName;
}

} // namespace vx::sax
