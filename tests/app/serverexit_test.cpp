/*
 * Runs the built server as a child process and checks what it leaves behind once its input is
 * closed: the stored preferences, the exit status, and the split between stdout and stderr. Each
 * test first reads the ready line, so that the server is known to be up, then closes the input,
 * which is what ends it. Files and stderr are inspected after the wait, when the server can no
 * longer change them.
 */
#include "serverprocess.h"

#include "app/settings/settingsnode.h"
#include "app/settings/settingsstore.h"
#include "platform/utf8.h"
#include "support/scoped_temp_folder.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

namespace {

using nlohmann::json;

// The preferences of the server's user, as a later run reads them back.
std::optional<std::wstring> StoredPreference(const std::string& configFolder, std::wstring_view name)
{
    // Opens the file through a store of its own, so the value comes from disk and not from the
    // server's memory.
    SettingsStore store(vx::Utf8ToWide(configFolder + "/Brenmark/ProductSettings.xml"));
    EXPECT_EQ(store.Prepare(), S_OK) << "the file exists and reads";
    const SettingsNode* node = store.Top().FindChild(store.RootName());
    // Descends one level per name; once a level is missing the pointer stays null through the rest
    // of the loop, and the result is no value instead of a crash.
    for (const wchar_t* child : {L"VXBXR", L"Preferences"}) node = node != nullptr ? node->FindChild(child) : nullptr;
    if (node == nullptr) return std::nullopt;
    return node->Read(name);
}

TEST(ServerExit, ThePreferencesAreStoredWhenTheServerEnds)
{
    ServerProcess server;
    ASSERT_TRUE(server.ReadLine().has_value());
    EXPECT_FALSE(std::filesystem::exists(server.ConfigFolder() + "/Brenmark/ProductSettings.xml"))
        << "nothing is stored before the end";

    server.CloseInput();

    EXPECT_EQ(server.Wait(), 0) << server.Err();
    EXPECT_EQ(StoredPreference(server.ConfigFolder(), L"ShowWarnings"), L"1");
    EXPECT_EQ(StoredPreference(server.ConfigFolder(), L"SingleQCS"), L"1");
    EXPECT_EQ(StoredPreference(server.ConfigFolder(), L"TraceLevelQCS"), L"1");
    EXPECT_EQ(StoredPreference(server.ConfigFolder(), L"ShowStatusBar"), L"0");
}

// A red log line (an include that did not load whole) goes to stderr; the
// client's stdout holds its replies and nothing else.
TEST(ServerExit, ARedLogLineLeavesStdoutToTheProtocol)
{
    vxtest::ScopedTempFolder folder;
    std::filesystem::copy_file(std::string(VX_FIXTURES_DIR) + "/batch/Pumps.vxcl", folder.File("Pumps.vxcl"));
    // The truncated library is copied under the name that Pumps.vxcl includes, so opening Pumps
    // succeeds while its include loads only in part.
    std::filesystem::copy_file(std::string(VX_FIXTURES_DIR) + "/batch/Truncated.vxcl", folder.File("PumpParts.vxci"));
    ServerProcess server;
    ASSERT_TRUE(server.ReadLine().has_value());

    server.Send(json{{"id", 1}, {"object", 1}, {"member", "OpenDocument"}, {"invoke", "method"},
                     {"args", {folder.File("Pumps.vxcl")}}}
                    .dump());
    const std::optional<std::string> reply = server.ReadLine();
    server.CloseInput();
    // Reads on until stdout ends, so that Lines() also catches output written after the reply and
    // the server cannot block on a full pipe.
    while (server.ReadLine().has_value()) {
    }

    EXPECT_EQ(server.Wait(), 0) << server.Err();
    ASSERT_TRUE(reply.has_value());
    // A reply without an "hr" member counts as -1 and fails, since only 0 is success.
    EXPECT_EQ(json::parse(*reply, nullptr, false).value("hr", -1), 0) << *reply;
    ASSERT_EQ(server.Lines().size(), 2u) << "the ready line and the one reply";
    for (const std::string& line : server.Lines()) EXPECT_TRUE(json::accept(line)) << line;
    EXPECT_NE(server.Err().find("was not loaded completely from " + folder.File("PumpParts.vxci") +
                                "; it is read-only and will not be saved\n"),
              std::string::npos)
        << server.Err();
}

} // namespace
