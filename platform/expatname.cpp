#include "platform/expatname.h"

#include "platform/utf8.h"

#include <string_view>

namespace vx::sax {

ExpatName SplitExpatName(const char* name)
{
    std::string_view rest(name);
    ExpatName result;
    const std::size_t afterUri = rest.find(kExpatNameSeparator);
    if (afterUri != std::string_view::npos) {
        result.uri = Utf8ToWide(rest.substr(0, afterUri));
        rest.remove_prefix(afterUri + 1);
    }
    const std::size_t afterLocal = rest.find(kExpatNameSeparator);
    result.localName = Utf8ToWide(rest.substr(0, afterLocal));
    result.qName = afterLocal == std::string_view::npos
                       ? result.localName
                       : Utf8ToWide(rest.substr(afterLocal + 1)) + L':' + result.localName;
    return result;
}

} // namespace vx::sax
