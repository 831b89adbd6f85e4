#include "app/automation/protocollinesplitter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct SplitCase {
    const char* name;
    std::vector<std::string> chunks;
    std::vector<std::string> lines;
    std::string rest;
};

const SplitCase kCases[] = {
    {"one line", {"{\"id\":1}\n"}, {"{\"id\":1}"}, ""},
    {"two lines in one chunk", {"a\nb\n"}, {"a", "b"}, ""},
    {"a line over three chunks", {"ab", "c", "d\n"}, {"abcd"}, ""},
    {"a carriage return before the line feed goes", {"a\r\nb\r\n"}, {"a", "b"}, ""},
    {"only one carriage return goes", {"a\r\r\n"}, {"a\r"}, ""},
    {"a carriage return inside a line stays", {"a\rb\n"}, {"a\rb"}, ""},
    {"a carriage return split from its line feed", {"a\r", "\n"}, {"a"}, ""},
    {"empty lines are lines", {"\n\r\n"}, {"", ""}, ""},
    {"an unfinished line waits", {"a\nbc"}, {"a"}, "bc"},
    {"an unfinished line loses its carriage return", {"bc\r"}, {}, "bc"},
    {"bytes pass as they are", {std::string("\xff\x00z\n", 4)}, {std::string("\xff\x00z", 3)}, ""},
};

TEST(ProtocolLineSplitter, CutsTheInputIntoLines)
{
    for (const SplitCase& c : kCases) {
        ProtocolLineSplitter splitter;
        std::vector<std::string> lines;
        for (const std::string& chunk : c.chunks) {
            for (std::string& line : splitter.Feed(chunk)) lines.push_back(std::move(line));
        }
        EXPECT_EQ(lines, c.lines) << c.name;
        EXPECT_EQ(splitter.TakeRest(), c.rest) << c.name;
        EXPECT_EQ(splitter.TakeRest(), "") << c.name;
    }
}

} // namespace
