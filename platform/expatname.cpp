#include "platform/expatname.h"

#include "platform/utf8.h"

#include <string_view>

namespace vx::sax {

ExpatName SplitExpatName(const char* name)
{
    const std::string_view text(name);
    const std::size_t first = text.find(kExpatNameSeparator);
    ExpatName result;
    if (first == std::string_view::npos) {
        result.localName = Utf8ToWide(text);
        result.qName = result.localName;
        return result;
    }
    const std::size_t second = text.find(kExpatNameSeparator, first + 1);
    result.uri = Utf8ToWide(text.substr(0, first));
    result.localName = Utf8ToWide(text.substr(first + 1, second == std::string_view::npos ? second : second - first - 1));
    result.qName = second == std::string_view::npos
                       ? result.localName
                       : Utf8ToWide(text.substr(second + 1)) + L':' + result.localName;
    return result;
}

} // namespace vx::sax
