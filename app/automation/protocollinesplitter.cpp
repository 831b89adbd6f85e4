#include "app/automation/protocollinesplitter.h"

#include <utility>

namespace {

std::string WithoutCarriageReturn(std::string line)
{
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return line;
}

} // namespace

std::vector<std::string> ProtocolLineSplitter::Feed(std::string_view bytes)
{
    std::vector<std::string> lines;
    for (std::size_t end = bytes.find('\n'); end != std::string_view::npos; end = bytes.find('\n')) {
        pending_.append(bytes.substr(0, end));
        lines.push_back(WithoutCarriageReturn(std::exchange(pending_, {})));
        bytes.remove_prefix(end + 1);
    }
    pending_.append(bytes);
    return lines;
}

std::string ProtocolLineSplitter::TakeRest()
{
    return WithoutCarriageReturn(std::exchange(pending_, {}));
}
