/*
 * Drives the automation server as a real child process over its standard input and output. The
 * server writes a ready line, then answers request lines in order with one JSON line each. Replies
 * are compared as whole text where they are fixed, so a change of key order or spacing fails here
 * as well. The tests cover the ways a server ends (end of input, or release of the last handle)
 * and show that bad lines, hand-written or mutated, cost one reply each and do not stop it.
 * ReadLine gives no value once the output has ended, which is how an exit without further lines is
 * told.
 */
#include "serverprocess.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

namespace {

// The ready line hands out handle 1, the application, which the requests below name as "object":1.
constexpr char kReadyLine[] =
    R"({"ready":true,"progid":"VXBXR.Application","object":1,"interface":"IBXRApplication"})";
// The tail of a reply that carries no value; its last brace closes the one that Reply opens.
constexpr char kEmpty[] = R"("hr":0,"result":{"vt":"EMPTY"},"out":[]})";

// Puts the id in front of a reply's tail: Reply(3, kEmpty) starts with {"id":3,"hr":0. The rest
// must bring its own closing brace.
std::string Reply(int id, const std::string& rest) { return R"({"id":)" + std::to_string(id) + "," + rest; }

// accept checks the syntax without throwing, and EXPECT lets the loop go on, so each bad line is
// reported.
void ExpectEveryLineIsJson(const ServerProcess& server)
{
    for (const std::string& line : server.Lines()) {
        EXPECT_TRUE(nlohmann::json::accept(line)) << line;
    }
}

class AutomationProcess : public ::testing::TestWithParam<const char*> {};

TEST_P(AutomationProcess, TheReadyLineComesFirstAndTheEndOfInputEndsTheServer)
{
    // A file name and a debug variable are passed too: neither may put a line before the ready
    // line or a line that is not JSON into the output.
    ServerProcess server({GetParam(), "ignored.vxcl"}, {"VXBXR_DEBUG=1"});
    EXPECT_EQ(server.ReadLine(), kReadyLine);
    server.Send(R"({"id":1,"object":1,"member":"Visible","invoke":"get"})");
    EXPECT_EQ(server.ReadLine(), Reply(1, R"("hr":0,"result":{"vt":"BOOL","v":false},"out":[]})"));
    server.CloseInput();
    EXPECT_EQ(server.ReadLine(), std::nullopt);
    EXPECT_EQ(server.Wait(), 0) << server.Err();
    ExpectEveryLineIsJson(server);
}

INSTANTIATE_TEST_SUITE_P(Switches, AutomationProcess, ::testing::Values("/Automation", "-automation", "/Embedding"));

TEST(AutomationServerProcess, VisibleShowsTheWindowOffscreenWithoutGivingControl)
{
    ServerProcess server;
    ASSERT_EQ(server.ReadLine(), kReadyLine);
    // The requests vary in form on purpose: the member name in lower case, a bare true, a typed
    // BOOL and the number 1 for a BOOL all have to be taken.
    const char* const requests[] = {
        R"({"id":1,"object":1,"member":"Visible","invoke":"put","args":[true]})",
        R"({"id":2,"object":1,"member":"visible","invoke":"get"})",
        R"({"id":3,"object":1,"member":"BringToFront","invoke":"method"})",
        R"({"id":4,"object":1,"member":"Visible","invoke":"put","args":[{"vt":"BOOL","v":false}]})",
        R"({"id":5,"object":1,"member":"Visible","invoke":"get"})",
        R"({"id":6,"object":1,"member":"Visible","invoke":"put","args":[1]})",
    };
    for (const char* request : requests) server.Send(request);
    EXPECT_EQ(server.ReadLine(), Reply(1, kEmpty));
    EXPECT_EQ(server.ReadLine(), Reply(2, R"("hr":0,"result":{"vt":"BOOL","v":true},"out":[]})"));
    EXPECT_EQ(server.ReadLine(), Reply(3, kEmpty));
    EXPECT_EQ(server.ReadLine(), Reply(4, kEmpty));
    EXPECT_EQ(server.ReadLine(), Reply(5, R"("hr":0,"result":{"vt":"BOOL","v":false},"out":[]})"));
    EXPECT_EQ(server.ReadLine(), Reply(6, kEmpty));
    // A shown window keeps nobody's program alive where no user can see it.
    server.CloseInput();
    EXPECT_EQ(server.Wait(), 0) << server.Err();
}

TEST(AutomationServerProcess, MalformedLinesEachGetOneInvalidArgReplyAndServingGoesOn)
{
    ServerProcess server;
    ASSERT_EQ(server.ReadLine(), kReadyLine);
    // In turn: two texts that do not parse, an array instead of an object, a request without a
    // member, an unknown invoke kind, a handle never given out, and 4294967296, which is 2^32 and
    // so one more than 32 bits hold.
    const char* const malformed[] = {
        "not json",
        "{",
        "[1]",
        R"({"id":1})",
        R"({"id":2,"object":1,"member":"Visible","invoke":"call"})",
        R"({"id":3,"object":7,"member":"Visible","invoke":"get"})",
        R"({"id":4,"object":1,"member":"Visible","invoke":"put","args":[4294967296]})",
    };
    // A good request follows each bad one. If the bad line got no reply or two, the reply to 99
    // would not be the second line read, and the comparison would fail.
    for (const char* line : malformed) {
        server.Send(line);
        server.Send(R"({"id":99,"object":1,"member":"Visible","invoke":"get"})");
        const std::optional<std::string> reply = server.ReadLine();
        ASSERT_TRUE(reply) << line;
        // -2147024809 is 0x80070057 read as a signed 32-bit number. The text stops after
        // "Malformed" because the rest of the description differs from line to line.
        const std::string refusal = R"("hr":-2147024809,"name":"E_INVALIDARG","description":"<VXError Desc=\"Malformed)";
        EXPECT_NE(reply->find(refusal), std::string::npos) << *reply;
        EXPECT_EQ(server.ReadLine(), Reply(99, R"("hr":0,"result":{"vt":"BOOL","v":false},"out":[]})")) << line;
    }
    ExpectEveryLineIsJson(server);
}

TEST(AutomationServerProcess, ReleasingTheApplicationEndsTheServerWhileItsInputIsOpen)
{
    ServerProcess server;
    ASSERT_EQ(server.ReadLine(), kReadyLine);
    // Handle 1 is the only one held. The input is left open, so that only the release can be what
    // ends the server, and its reply must still come first.
    server.Send(R"({"id":1,"release":1})");
    EXPECT_EQ(server.ReadLine(), Reply(1, kEmpty));
    EXPECT_EQ(server.ReadLine(), std::nullopt);
    EXPECT_EQ(server.Wait(), 0) << server.Err();
}

TEST(AutomationServerProcess, AHeldUsageRecordKeepsTheServerUntilItIsReleased)
{
    ServerProcess server;
    ASSERT_EQ(server.ReadLine(), kReadyLine);
    // The new record becomes handle 2. It has to outlive handle 1, so requests 3 and 4 reach it
    // after the application's handle has been released.
    server.Send(R"({"id":1,"create":"VXBXR.AttributeUsage"})");
    server.Send(R"({"id":2,"release":1})");
    server.Send(R"({"id":3,"object":2,"member":"Name","invoke":"put","args":["Pressure"]})");
    server.Send(R"({"id":4,"object":2,"member":"Name","invoke":"get"})");
    EXPECT_EQ(server.ReadLine(),
              Reply(1, R"("hr":0,"result":{"vt":"DISPATCH","v":2,"interface":"IBXRAttributeUsage"},"out":[]})"));
    EXPECT_EQ(server.ReadLine(), Reply(2, kEmpty));
    EXPECT_EQ(server.ReadLine(), Reply(3, kEmpty));
    EXPECT_EQ(server.ReadLine(), Reply(4, R"("hr":0,"result":{"vt":"BSTR","v":"Pressure"},"out":[]})"));
    // The application can be created again after its release, and it gets handle 3: number 1 is
    // not given out a second time.
    server.Send(R"({"id":5,"create":"VXBXR.Application"})");
    EXPECT_EQ(server.ReadLine(),
              Reply(5, R"("hr":0,"result":{"vt":"DISPATCH","v":3,"interface":"IBXRApplication"},"out":[]})"));
    // Releasing 3 leaves handle 2, so the server must still answer request 7; only that release
    // leaves no handle and ends the output.
    server.Send(R"({"id":6,"release":3})");
    server.Send(R"({"id":7,"release":2})");
    EXPECT_EQ(server.ReadLine(), Reply(6, kEmpty));
    EXPECT_EQ(server.ReadLine(), Reply(7, kEmpty));
    EXPECT_EQ(server.ReadLine(), std::nullopt);
    EXPECT_EQ(server.Wait(), 0) << server.Err();
}

TEST(AutomationServerProcess, ServesTheLinesOfAClientThatHasAlreadyGone)
{
    ServerProcess server;
    // The requests are written and the input closed before anything is read, so the end of input
    // may already be waiting when the server starts to read.
    for (int id = 1; id <= 3; ++id) {
        server.Send(R"({"id":)" + std::to_string(id) + R"(,"object":1,"member":"Visible","invoke":"get"})");
    }
    server.CloseInput();
    EXPECT_EQ(server.ReadLine(), kReadyLine);
    for (int id = 1; id <= 3; ++id) {
        EXPECT_EQ(server.ReadLine(), Reply(id, R"("hr":0,"result":{"vt":"BOOL","v":false},"out":[]})"));
    }
    EXPECT_EQ(server.Wait(), 0) << server.Err();
}

// Lines made from the codec's fuzz seeds by a fixed series of mutations:
// bytes changed, lines cut or stretched, protocol tokens put in. Lines that
// release handles are left out, as the client means to keep its server.
std::vector<std::string> MutatedSeedLines(std::size_t count)
{
    std::ifstream in(std::filesystem::path(VX_FIXTURES_DIR) / "../../fuzz/wirecodec_seeds.jsonl");
    std::vector<std::string> seeds;
    for (std::string line; std::getline(in, line);) seeds.push_back(line);
    // ASSERT cannot be used in a function that returns a value, so the loop below checks for empty
    // seeds again and then gives back no lines.
    EXPECT_FALSE(seeds.empty());
    // Among the tokens are half of a surrogate pair, numbers too large for 32 and for 64 bits, and
    // a byte that UTF-8 never uses.
    const char* const tokens[] = {"{", "}", "[", "]", ",", ":", "\"vt\":", "\"ARRAY\"", "null", "-1", "1e308",
                                  "\\ud800", "4294967296", "100000000000000000000", "\"", "\xff"};
    // The fixed seed makes a failure repeatable with the same standard library; another one may
    // map the same random numbers to other picks.
    std::mt19937 random(12);
    // Gives an index from 0 to size - 1. The size must not be 0, since size - 1 would wrap round
    // to the largest value.
    auto pick = [&random](std::size_t size) { return std::uniform_int_distribution<std::size_t>(0, size - 1)(random); };
    std::vector<std::string> lines;
    while (lines.size() < count && !seeds.empty()) {
        std::string line = seeds[pick(seeds.size())];
        // One to four edits, fewer when a cut at position 0 empties the line, as pick then has
        // nothing to choose from.
        for (std::size_t edits = 1 + pick(4); edits > 0 && !line.empty(); --edits) {
            const std::size_t at = pick(line.size());
            switch (pick(4)) {
            case 0: line[at] = static_cast<char>(1 + pick(255)); break;
            case 1: line.resize(at); break;
            // Doubles a piece in place: "abcd" with position 1 and length 2 becomes "abcbcd". The
            // length is at least 1 and ends at most at the line's end.
            case 2: line.insert(at, line.substr(at, pick(line.size() - at) + 1)); break;
            default: line.insert(at, tokens[pick(std::size(tokens))]); break;
            }
        }
        // A changed byte can become a newline, which would make two requests of one line and break
        // the count of one reply per line.
        std::erase(line, '\n');
        // A dropped line does not count, so the loop goes on until it has the full number.
        if (line.find("release") == std::string::npos) lines.push_back(line);
    }
    return lines;
}

TEST(AutomationServerProcess, GarbledLinesLeaveTheServerServing)
{
    ServerProcess server;
    ASSERT_EQ(server.ReadLine(), kReadyLine);
    const std::vector<std::string> lines = MutatedSeedLines(10000);
    // In batches small enough for the pipes, so that neither side waits on the other.
    constexpr std::size_t kBatch = 32;
    // 10000 lines make 312 full batches and a last one of 16, which is why the end is clamped.
    for (std::size_t first = 0; first < lines.size(); first += kBatch) {
        const std::size_t end = std::min(first + kBatch, lines.size());
        for (std::size_t i = first; i < end; ++i) server.Send(lines[i]);
        for (std::size_t i = first; i < end; ++i) {
            const std::optional<std::string> reply = server.ReadLine();
            ASSERT_TRUE(reply) << lines[i] << "\n" << server.Err();
            // With exceptions turned off, a reply that does not parse gives a discarded value,
            // which is no object and fails the check below.
            const nlohmann::json parsed = nlohmann::json::parse(*reply, nullptr, false);
            // Only the shape is checked, since a mutated line may still be a good request and
            // succeed.
            ASSERT_TRUE(parsed.is_object() && parsed.contains("id") && parsed.contains("hr")) << *reply;
        }
    }
    server.Send(R"({"id":99,"object":1,"member":"Visible","invoke":"get"})");
    EXPECT_EQ(server.ReadLine(), Reply(99, R"("hr":0,"result":{"vt":"BOOL","v":false},"out":[]})"));
    server.CloseInput();
    EXPECT_EQ(server.Wait(), 0) << server.Err();
}

} // namespace
