#pragma once

#include <string>
#include <string_view>
#include <vector>

// Cuts the bytes of the protocol's input into lines: each ends at a line feed,
// which is not part of it, and loses one carriage return before it. Bytes
// after the last line feed wait for the next ones.
class ProtocolLineSplitter {
public:
    std::vector<std::string> Feed(std::string_view bytes);
    // The bytes of an unfinished last line, taken out; empty when there are none.
    std::string TakeRest();

private:
    std::string pending_;
};
