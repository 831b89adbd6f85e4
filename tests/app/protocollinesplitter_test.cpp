/*
 * Feeds a protocol line splitter chunk by chunk and compares the lines it gives back, the
 * unfinished rest and the refusals with tables of expected results. Each table row gets its own
 * splitter: Feed returns the lines that a chunk completes, and TakeRest hands over what is left at
 * the end. The first table runs without a limit given, the second with four bytes, and the last
 * test watches how much a splitter holds while no line feed comes.
 */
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

// The last row gives its strings an explicit length because they hold a zero byte: built from the
// bare literal, the input would end after one byte.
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
            for (ProtocolLine& line : splitter.Feed(chunk)) {
                EXPECT_FALSE(line.overLimit) << c.name;
                lines.push_back(std::move(line.text));
            }
        }
        EXPECT_EQ(lines, c.lines) << c.name;
        EXPECT_EQ(splitter.TakeRest().text, c.rest) << c.name;
        // The first call took the rest, so a second one finds nothing.
        EXPECT_EQ(splitter.TakeRest().text, "") << c.name;
    }
}

// What a splitter with a limit of four bytes makes of the chunks: a line's
// text, or "!" for a line over the limit.
struct LimitCase {
    const char* name;
    std::vector<std::string> chunks;
    std::vector<std::string> lines;
    std::string rest;
};

// The carriage return before the line feed does not count towards the limit: "abcd\r\n" passes
// with five bytes before its line feed, while "abcde\r\n" is refused.
const LimitCase kLimitCases[] = {
    {"a line at the limit", {"abcd\n"}, {"abcd"}, ""},
    {"a line at the limit with its carriage return", {"abcd\r\n"}, {"abcd"}, ""},
    {"a line at the limit with its carriage return apart", {"abcd", "\r", "\n"}, {"abcd"}, ""},
    {"one byte over", {"abcde\n"}, {"!"}, ""},
    {"one byte and a carriage return over", {"abcde\r\n"}, {"!"}, ""},
    {"over the limit in one chunk, then a line", {"abcdefghij\nxy\n"}, {"!", "xy"}, ""},
    {"over the limit across chunks, then a line", {"abc", "def", "ghi", "j\nxy\n"}, {"!", "xy"}, ""},
    {"two long lines are two refusals", {"abcdefg\nhijklmn\n"}, {"!", "!"}, ""},
    {"an unfinished long line is refused at the end", {"ok\nabcdefgh"}, {"ok"}, "!"},
};

TEST(ProtocolLineSplitter, RefusesEachLineOverTheLimitAndGoesOn)
{
    for (const LimitCase& c : kLimitCases) {
        ProtocolLineSplitter splitter(4);
        std::vector<std::string> lines;
        for (const std::string& chunk : c.chunks) {
            for (ProtocolLine& line : splitter.Feed(chunk)) {
                EXPECT_TRUE(!line.overLimit || line.text.empty()) << c.name;
                lines.push_back(line.overLimit ? "!" : std::move(line.text));
            }
        }
        EXPECT_EQ(lines, c.lines) << c.name;
        const ProtocolLine rest = splitter.TakeRest();
        EXPECT_EQ(rest.overLimit ? "!" : rest.text, c.rest) << c.name;
    }
}

TEST(ProtocolLineSplitter, InputWithoutALineFeedIsNotKeptPastTheLimit)
{
    constexpr std::size_t kLimit = 1000;
    ProtocolLineSplitter splitter(kLimit);
    const std::string chunk(333, 'x');
    for (int i = 0; i < 100; ++i) {
        EXPECT_TRUE(splitter.Feed(chunk).empty());
        // One byte above the limit is allowed, because a full line may be followed by a carriage
        // return that belongs to its line end. Three chunks make 999 bytes; the fourth takes the
        // input over 1000.
        EXPECT_LE(splitter.HeldBytes(), kLimit + 1);
    }
    // Once the line is over the limit its bytes are dropped, but the splitter remembers the
    // refusal: the line feed below ends the line as one refusal, and "next" is read as usual.
    EXPECT_EQ(splitter.HeldBytes(), 0u);
    const std::vector<ProtocolLine> lines = splitter.Feed("\nnext\n");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_TRUE(lines[0].overLimit);
    EXPECT_EQ(lines[1].text, "next");
}

} // namespace
