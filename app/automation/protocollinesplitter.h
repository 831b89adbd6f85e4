#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// The longest request line the server reads, without its line feed; a longer
// one is refused without being kept.
inline constexpr std::size_t kMaxRequestLineBytes = std::size_t{64} * 1024 * 1024;

// One line of the input: its bytes, or none when it was longer than the limit.
struct ProtocolLine {
    std::string text;
    bool overLimit = false;
};

// Cuts the bytes of the protocol's input into lines: each ends at a line feed,
// which is not part of it, and loses one carriage return before it. Bytes
// after the last line feed wait for the next ones. A line longer than the
// limit is not kept: its bytes are dropped as they arrive, so the splitter
// never holds more than the limit and a carriage return, and it comes out as
// one line over the limit.
class ProtocolLineSplitter {
public:
    explicit ProtocolLineSplitter(std::size_t maxLineBytes = kMaxRequestLineBytes) : maxLineBytes_(maxLineBytes) {}

    std::vector<ProtocolLine> Feed(std::string_view bytes);
    // The unfinished last line, taken out; an empty text when there is none.
    ProtocolLine TakeRest();

    std::size_t MaxLineBytes() const { return maxLineBytes_; }
    // The bytes of the unfinished line that are kept.
    std::size_t HeldBytes() const { return pending_.size(); }

private:
    void Append(std::string_view bytes);
    ProtocolLine EndLine();

    std::size_t maxLineBytes_;
    std::string pending_;
    bool overLimit_ = false;
};
