/*
 * Checks which panes are remembered as pinned, first as values in a bare SettingsNode and then
 * through the settings file. Reading takes the pane names to look for and gives an answer for
 * each, pinned unless a "0" says otherwise. Saving must leave the rest of the file alone, and a
 * file that cannot be read leaves the panes pinned.
 */
#include "app/settings/panepins.h"
#include "preferencesfixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Each name is also the start of its value's name: "Output" is stored as "OutputPinned". The
// results come in this order.
const std::vector<std::wstring> kPinnedPaneNames = {L"Workspace", L"Output"};

// Only a stored "0" unpins: a value missing, empty or of another text leaves
// the pane docked, as on a first start.
TEST(PanePinValues, OnlyAStoredZeroUnpins)
{
    SettingsNode node;
    node.Write(L"OutputPinned", L"0");
    node.Write(L"WorkspacePinned", L"yes");
    EXPECT_EQ(ReadPanePins(node, kPinnedPaneNames), (PanePins{{L"Workspace", true}, {L"Output", false}}));

    node.Write(L"WorkspacePinned", L"");
    node.Write(L"OutputPinned", L"1");
    EXPECT_EQ(ReadPanePins(node, kPinnedPaneNames), (PanePins{{L"Workspace", true}, {L"Output", true}}));

    EXPECT_EQ(ReadPanePins(SettingsNode(), kPinnedPaneNames), (PanePins{{L"Workspace", true}, {L"Output", true}}));
}

TEST(PanePinValues, AreWrittenAsOneOrZero)
{
    SettingsNode node;
    WritePanePins(node, {{L"Workspace", true}, {L"Output", false}});
    EXPECT_EQ(node.Read(L"WorkspacePinned"), L"1");
    EXPECT_EQ(node.Read(L"OutputPinned"), L"0");
}

using PanePinStore = vxtest::PreferencesTest;

// The pins live beside the preferences, which a save keeps.
TEST_F(PanePinStore, SurviveASaveAndKeepTheRestOfTheStore)
{
    // Puts something into the store beforehand, so that a save that dropped the preferences would
    // be noticed.
    WritePreferenceValues("<Value Name=\"ShowWarnings\">0</Value>");

    SavePanePins({{L"Workspace", false}, {L"Output", true}});

    EXPECT_EQ(LoadPanePins(kPinnedPaneNames), (PanePins{{L"Workspace", false}, {L"Output", true}}));
    // Opens the file afresh, so the checks below see what was written and not just what
    // LoadPanePins() makes of it.
    SettingsStore store(SettingsStore::DefaultPath());
    ASSERT_EQ(store.Prepare(), S_OK);
    const SettingsNode* vxbxr = store.Top().FindChild(L"ProductFamily")->FindChild(L"VXBXR");
    EXPECT_EQ(vxbxr->FindChild(L"Preferences")->Read(L"ShowWarnings"), L"0");
    EXPECT_EQ(vxbxr->FindChild(L"Panes")->Read(L"WorkspacePinned"), L"0");
}

// A damaged store says why in the developer's log, never to the user.
TEST_F(PanePinStore, ADamagedStoreLeavesEveryPanePinned)
{
    WriteStore("<Settings><Node Name=\"ProductFamily\">\n<Node");

    EXPECT_EQ(LoadPanePins(kPinnedPaneNames), (PanePins{{L"Workspace", true}, {L"Output", true}}));
    EXPECT_TRUE(capture_.pane.lines.empty());
    const std::wstring why = L"The panes stay pinned: The settings file " + WideStoreFile() + L" is damaged at line 2";
    const std::vector<std::wstring>& lines = capture_.debug.lines;
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(),
                            [&why](const std::wstring& line) { return line.find(why) != std::wstring::npos; }));
}

} // namespace
