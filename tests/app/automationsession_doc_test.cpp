/*
 * Picks the arrow-marked lines under one heading of the docs, in order, and plays them as a ready
 * line followed by pairs of request and answer. Each request is sent only after the answer before
 * it has been read, and answers have to match to the last byte. The parser does not judge the
 * order of the lines; the test does that before it uses them.
 */
#include "serverprocess.h"

#include "support/scoped_temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

// The worked session of the protocol's docs is read from the docs themselves
// and replayed against the real server, so that every line a reader copies
// gets the answer the docs show.

namespace {

const std::string kDocSessionSourceDir = std::string(VX_FIXTURES_DIR) + "/../..";
constexpr std::string_view kSessionHeading = "## A worked session";
// Four spaces, an arrow and one more space; what follows is taken unchanged, trailing spaces
// included.
constexpr std::string_view kSentPrefix = "    \u2192 ";
constexpr std::string_view kAnsweredPrefix = "    \u2190 ";

struct DocSessionLine {
    bool sent = false;
    std::string text;
};

std::vector<DocSessionLine> WorkedSessionLines()
{
    std::ifstream in(kDocSessionSourceDir + "/docs/automation.md");
    std::vector<DocSessionLine> lines;
    bool inSession = false;
    for (std::string line; std::getline(in, line);) {
        // Any second-level heading switches the session on or off. A "### " heading does not
        // match, so a session may have subheadings. Unmarked lines between the arrows are skipped.
        if (line.starts_with("## ")) inSession = line == kSessionHeading;
        if (!inSession) continue;
        if (line.starts_with(kSentPrefix)) lines.push_back({true, line.substr(kSentPrefix.size())});
        if (line.starts_with(kAnsweredPrefix)) lines.push_back({false, line.substr(kAnsweredPrefix.size())});
    }
    return lines;
}

TEST(AutomationDocSession, EveryRequestGetsTheAnswerTheDocsShow)
{
    const std::vector<DocSessionLine> lines = WorkedSessionLines();
    // The shortest session has three lines: the ready line, one request and its answer. Docs that
    // cannot be opened give none and stop here too.
    ASSERT_GT(lines.size(), 2u) << "no worked session in docs/automation.md";
    ASSERT_FALSE(lines.front().sent) << "the session starts with the ready line";

    const vxtest::ScopedTempFolder folder;
    // The session works on a copy, so what it saves does not alter the samples in the source tree.
    std::filesystem::copy(kDocSessionSourceDir + "/samples", folder.File("samples"), std::filesystem::copy_options::recursive);
    ServerProcess server({"/Automation"}, {}, folder.File("samples"));
    EXPECT_EQ(server.ReadLine(), lines.front().text);
    for (std::size_t i = 1; i < lines.size(); i += 2) {
        ASSERT_TRUE(lines[i].sent) << "an answer without its request: " << lines[i].text;
        ASSERT_LT(i + 1, lines.size()) << "a request without its answer: " << lines[i].text;
        ASSERT_FALSE(lines[i + 1].sent) << "a request without its answer: " << lines[i].text;
        server.Send(lines[i].text);
        EXPECT_EQ(server.ReadLine(), lines[i + 1].text) << lines[i].text;
    }
    server.CloseInput();
    EXPECT_EQ(server.Wait(), 0) << server.Err();
}

} // namespace
