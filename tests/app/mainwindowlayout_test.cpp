/*
 * Checks that the main window's place, maximised flag, docking state and shown bars survive being
 * written as settings and read back. The first tests work on a settings node in memory: the exact
 * texts, damaged values and a minimal place. The later ones go through the settings file by way of
 * the preferences fixture, where the layout shares the file with the preferences and must cope
 * with a file that cannot be parsed.
 */
#include "app/settings/mainwindowlayout.h"
#include "app/settings/preferencesstorage.h"
#include "preferencesfixture.h"
#include "support/threaderror.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using vxtest::PreferencesTest;

// The left edge is negative because a window may start off the screen's edge. The length 11 is
// given because the docking bytes begin with a zero, which would otherwise end the text at once.
const MainWindowLayout kStoredLayout{QRect(-20, 35, 1200, 740), true, QByteArray("\x00\xff docking\n", 11),
                                     QStringList{"MenuBar", "Standard"}};

void ExpectSameLayout(const std::optional<MainWindowLayout>& read, const MainWindowLayout& written)
{
    // Stops before the empty optional is read. It leaves only this helper, so the calling test
    // goes on.
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->geometry, written.geometry);
    EXPECT_EQ(read->maximised, written.maximised);
    EXPECT_EQ(read->docking, written.docking);
    EXPECT_EQ(read->shownBars, written.shownBars);
}

TEST(MainWindowLayoutValues, AreNamedTextsThatReadBackTheSame)
{
    SettingsNode node;
    WriteMainWindowLayout(node, kStoredLayout);
    EXPECT_EQ(node.Read(L"Left"), L"-20");
    EXPECT_EQ(node.Read(L"Top"), L"35");
    EXPECT_EQ(node.Read(L"Width"), L"1200");
    EXPECT_EQ(node.Read(L"Height"), L"740");
    EXPECT_EQ(node.Read(L"Maximized"), L"1");
    // Docking is binary, so it is kept as Base64: the first three bytes 00 FF 20 become "AP8g",
    // and 11 bytes give 16 characters with one "=" of padding.
    EXPECT_EQ(node.Read(L"DockState"), L"AP8gZG9ja2luZwo=");
    EXPECT_EQ(node.Read(L"ShownBars"), L"MenuBar Standard");
    ExpectSameLayout(ReadMainWindowLayout(node), kStoredLayout);

    // No bar showing is a list too, unlike a layout that never said.
    MainWindowLayout noBars = kStoredLayout;
    // An empty list must read back as a list with nothing in it, not as an absent one; compare the
    // place without bars below, which gives no value.
    noBars.shownBars = QStringList();
    WriteMainWindowLayout(node, noBars);
    EXPECT_EQ(node.Read(L"ShownBars"), L"");
    ExpectSameLayout(ReadMainWindowLayout(node), noBars);
}

struct LayoutReadCase {
    const char* what;
    const wchar_t* name;
    const wchar_t* text;  // null: the value is missing
};

// Any place value missing or not a whole positive size gives no layout, so
// that the window takes its first-start place rather than a made-up one.
TEST(MainWindowLayoutValues, AnIncompleteOrDamagedPlaceGivesNone)
{
    const LayoutReadCase cases[] = {
        {"no left", L"Left", nullptr},     {"no height", L"Height", nullptr}, {"a word", L"Top", L"high"},
        {"a trailing word", L"Width", L"1200px"}, {"a fraction", L"Width", L"12.5"}, {"zero width", L"Width", L"0"},
        {"a negative height", L"Height", L"-3"},  {"empty", L"Left", L""},
    };
    for (const LayoutReadCase& c : cases) {
        SettingsNode node;
        WriteMainWindowLayout(node, kStoredLayout);
        // Copies a good layout without the one named value, then adds the damaged text if there is
        // one. Each case therefore has a single fault, and that fault alone must make the read
        // fail.
        SettingsNode changed;
        for (const auto& [name, text] : node.Values()) {
            if (name != c.name) changed.Write(name, text);
        }
        if (c.text != nullptr) changed.Write(c.name, c.text);
        EXPECT_FALSE(ReadMainWindowLayout(changed).has_value()) << c.what;
    }
}

// The place alone is enough: the bars and panes then keep their first places.
TEST(MainWindowLayoutValues, APlaceWithoutFlagOrDockingIsAPlainWindow)
{
    SettingsNode node;
    // A leading space is accepted and reads as 4, while trailing text such as "1200px" is refused
    // above.
    node.Write(L"Left", L" 4");
    node.Write(L"Top", L"5");
    node.Write(L"Width", L"600");
    node.Write(L"Height", L"400");
    const std::optional<MainWindowLayout> layout = ReadMainWindowLayout(node);
    ASSERT_TRUE(layout.has_value());
    EXPECT_EQ(layout->geometry, QRect(4, 5, 600, 400));
    EXPECT_FALSE(layout->maximised);
    EXPECT_TRUE(layout->docking.isEmpty());
    EXPECT_FALSE(layout->shownBars.has_value());
}

using MainWindowLayoutStore = PreferencesTest;

TEST_F(MainWindowLayoutStore, IsKeptBesideThePreferencesInTheSettingsFile)
{
    EXPECT_FALSE(LoadMainWindowLayout().has_value());
    SavePreferences(Preferences{.showWarnings = false, .fixedColumn = 0, .showStatusBar = true});
    SaveMainWindowLayout(kStoredLayout);
    // Saving again over an existing layout must leave one that still reads back the same.
    SaveMainWindowLayout(kStoredLayout);

    ExpectSameLayout(LoadMainWindowLayout(), kStoredLayout);
    Preferences preferences;
    LoadPreferences(preferences);
    // The preferences were saved before the layout, so this shows that saving the layout kept
    // them.
    EXPECT_FALSE(preferences.showWarnings);
    const std::string file = vxtest::ReadBytes(StoreFile());
    EXPECT_NE(file.find("<Node Name=\"MainWindow\">"), std::string::npos) << file;
}

TEST_F(MainWindowLayoutStore, ADamagedFileGivesNoneWithALogLineAndIsReplacedBySaving)
{
    // The text breaks off inside a tag, so it is not well-formed XML.
    WriteStore("<Settings><Node Name=\"ProductFamily\">\n<Value");
    EXPECT_FALSE(LoadMainWindowLayout().has_value());
    // The failure goes to the debug log only: the pane stays empty and no thread error is left
    // behind for a later caller to pick up.
    EXPECT_TRUE(capture_.pane.lines.empty());
    ASSERT_FALSE(capture_.debug.lines.empty());
    EXPECT_NE(capture_.debug.lines.back().find(L"The main window takes its first-start size: "), std::wstring::npos);
    EXPECT_EQ(vxtest::ThreadErrorDescription(), L"(none)");

    SaveMainWindowLayout(kStoredLayout);
    ExpectSameLayout(LoadMainWindowLayout(), kStoredLayout);
}

} // namespace
