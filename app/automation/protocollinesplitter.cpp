#include "app/automation/protocollinesplitter.h"

#include <utility>

std::vector<ProtocolLine> ProtocolLineSplitter::Feed(std::string_view bytes)
{
    std::vector<ProtocolLine> lines;
    for (std::size_t end = bytes.find('\n'); end != std::string_view::npos; end = bytes.find('\n')) {
        Append(bytes.substr(0, end));
        lines.push_back(EndLine());
        bytes.remove_prefix(end + 1);
    }
    Append(bytes);
    return lines;
}

ProtocolLine ProtocolLineSplitter::TakeRest()
{
    return EndLine();
}

// A carriage return past the limit may still be the one that goes with the
// line feed, so one byte more is kept.
void ProtocolLineSplitter::Append(std::string_view bytes)
{
    if (overLimit_) return;
    if (bytes.size() > maxLineBytes_ + 1 - pending_.size()) {
        overLimit_ = true;
        std::string().swap(pending_);
        return;
    }
    pending_.append(bytes);
}

ProtocolLine ProtocolLineSplitter::EndLine()
{
    ProtocolLine line{std::exchange(pending_, {}), std::exchange(overLimit_, false)};
    if (!line.text.empty() && line.text.back() == '\r') line.text.pop_back();
    if (line.text.size() > maxLineBytes_) line.overLimit = true;
    if (line.overLimit) std::string().swap(line.text);
    return line;
}
