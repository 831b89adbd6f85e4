/*
 * Follows the preferences from the stored XML into the Preferences struct and the module's log
 * threshold, and back again. The threshold is state of the single module instance and not a field
 * of the struct, so tests set or check it separately. Loading falls back to defaults value by
 * value, or as a whole when the file is damaged. Load and save problems show up in the captured
 * debug lines and not in the pane.
 */
#include "app/settings/preferencesstorage.h"
#include "app/settings/settingsstore.h"
#include "globalinclude/vxbxrmodule.h"
#include "preferencesfixture.h"
#include "support/threaderror.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

using vxtest::PreferencesTest;

const Preferences kDefaults{};
// Differs from the defaults in each field, so a load that leaves a field untouched is noticed when
// a test starts from these values.
const Preferences kChanged{.showWarnings = false, .fixedColumn = 0, .showStatusBar = true};

// Whether one of the captured debug lines contains the text.
bool DebugLinesContain(const vxtest::CapturingDebugSink& debug, const std::wstring& text)
{
    for (const std::wstring& line : debug.lines) {
        if (line.find(text) != std::wstring::npos) return true;
    }
    return false;
}

TEST_F(PreferencesTest, WithoutAStoreTheDefaultsHoldAndNothingIsShownOrWritten)
{
    // Not the start-up value, which the fixture sets to Detail. Loading without a store must leave
    // this threshold alone, although it resets the struct.
    CVXBXRModule::Instance().SetLogThreshold(LogSeverity::Progress);
    Preferences preferences = kChanged;
    LoadPreferences(preferences);
    EXPECT_EQ(preferences, kDefaults);
    // The defaults are spelled out here because comparing with kDefaults alone would still pass if
    // the struct's initial values changed.
    EXPECT_TRUE(preferences.showWarnings);
    EXPECT_EQ(preferences.fixedColumn, 1);
    EXPECT_FALSE(preferences.showStatusBar);
    EXPECT_EQ(CVXBXRModule::Instance().GetLogThreshold(), LogSeverity::Progress);
    EXPECT_TRUE(capture_.pane.lines.empty());
    EXPECT_TRUE(capture_.debug.lines.empty());
    EXPECT_FALSE(std::filesystem::exists(StoreFile()));
}

// A store holding one value only: that value is taken as C reads a number,
// the other three keep their defaults (the threshold its start-up value).
struct StoredValueCase {
    std::string name;
    std::string text;
    Preferences expected;
    LogSeverity threshold;
};

class OneStoredValue : public PreferencesTest, public ::testing::WithParamInterface<StoredValueCase> {};

TEST_P(OneStoredValue, IsReadOnItsOwn)
{
    const StoredValueCase& c = GetParam();
    WritePreferenceValues("<Value Name=\"" + c.name + "\">" + c.text + "</Value>");
    // Starting from changed values proves that the load itself puts the defaults into the fields
    // the store does not mention.
    Preferences preferences = kChanged;
    LoadPreferences(preferences);
    EXPECT_EQ(preferences.showWarnings, c.expected.showWarnings);
    EXPECT_EQ(preferences.fixedColumn, c.expected.fixedColumn);
    EXPECT_EQ(preferences.showStatusBar, c.expected.showStatusBar);
    EXPECT_EQ(CVXBXRModule::Instance().GetLogThreshold(), c.threshold);
}

constexpr Preferences kWarningsOff{.showWarnings = false};
constexpr Preferences kStatusBarOn{.showStatusBar = true};

// Leading blanks are skipped and reading stops at the first character that is no digit: " 7x" is 7
// and so true, while "yes" and an empty text are 0. A column of 99999999999 is capped at
// 2147483647. Levels 0, 2 and 3 select Trace, Progress and Warning, whereas -1, 4 and 7 leave the
// start-up Detail. Value names mind case.
INSTANTIATE_TEST_SUITE_P(
    Cases, OneStoredValue,
    ::testing::Values(StoredValueCase{"ShowWarnings", " 7x", kDefaults, LogSeverity::Detail},
                      StoredValueCase{"ShowWarnings", "-1", kDefaults, LogSeverity::Detail},
                      StoredValueCase{"ShowWarnings", "yes", kWarningsOff, LogSeverity::Detail},
                      StoredValueCase{"ShowWarnings", "", kWarningsOff, LogSeverity::Detail},
                      StoredValueCase{"ShowWarnings", "0", kWarningsOff, LogSeverity::Detail},
                      StoredValueCase{"SingleQCS", "0", {.fixedColumn = 0}, LogSeverity::Detail},
                      StoredValueCase{"SingleQCS", " 5 columns", {.fixedColumn = 5}, LogSeverity::Detail},
                      StoredValueCase{"SingleQCS", "99999999999", {.fixedColumn = 2147483647}, LogSeverity::Detail},
                      StoredValueCase{"TraceLevelQCS", "0", kDefaults, LogSeverity::Trace},
                      StoredValueCase{"TraceLevelQCS", "2", kDefaults, LogSeverity::Progress},
                      StoredValueCase{"TraceLevelQCS", "\t3", kDefaults, LogSeverity::Warning},
                      StoredValueCase{"TraceLevelQCS", "", kDefaults, LogSeverity::Trace},
                      StoredValueCase{"TraceLevelQCS", "7", kDefaults, LogSeverity::Detail},
                      StoredValueCase{"TraceLevelQCS", "4", kDefaults, LogSeverity::Detail},
                      StoredValueCase{"TraceLevelQCS", "-1", kDefaults, LogSeverity::Detail},
                      StoredValueCase{"ShowStatusBar", "1", kStatusBarOn, LogSeverity::Detail},
                      StoredValueCase{"ShowStatusBar", "on", kDefaults, LogSeverity::Detail},
                      StoredValueCase{"showstatusbar", "1", kDefaults, LogSeverity::Detail}));

TEST_F(PreferencesTest, AStoredLevelDecidesWhichLinesReachThePane)
{
    WritePreferenceValues("<Value Name=\"TraceLevelQCS\">2</Value>");
    Preferences preferences;
    LoadPreferences(preferences);
    CVXBXRModule& module = CVXBXRModule::Instance();
    for (const LogSeverity severity :
         {LogSeverity::Trace, LogSeverity::Detail, LogSeverity::Progress, LogSeverity::Warning}) {
        module.LogMessage(severity, L"severity %d\n", static_cast<std::int32_t>(severity));
    }
    // The stored level 2 selects Progress, whose enumerator prints as 3, so the stored numbers are
    // not the enumerator values. Trace and Detail fall below the threshold, and the Warning line
    // does not reach the pane either.
    EXPECT_EQ(capture_.pane.Texts(), std::vector<std::wstring>{L"severity 3\n"});
}

TEST_F(PreferencesTest, SaveWritesTheFourTextsAndLoadReadsThemBack)
{
    // Saving takes the trace level from the module, not from its argument: Warning appears in the
    // file as 3.
    CVXBXRModule::Instance().SetLogThreshold(LogSeverity::Warning);
    // The column 5 is stored as 1, so the round trip below expects 1 and not 5.
    SavePreferences(Preferences{.showWarnings = false, .fixedColumn = 5, .showStatusBar = true});
    EXPECT_EQ(vxtest::ReadBytes(StoreFile()),
              "\xEF\xBB\xBF<?xml version=\"1.0\"?>\r\n"
              "<Settings>\r\n"
              "  <Node Name=\"ProductFamily\">\r\n"
              "    <Node Name=\"VXBXR\">\r\n"
              "      <Node Name=\"Preferences\">\r\n"
              "        <Value Name=\"ShowWarnings\">0</Value>\r\n"
              "        <Value Name=\"SingleQCS\">1</Value>\r\n"
              "        <Value Name=\"TraceLevelQCS\">3</Value>\r\n"
              "        <Value Name=\"ShowStatusBar\">1</Value>\r\n"
              "      </Node>\r\n"
              "    </Node>\r\n"
              "  </Node>\r\n"
              "</Settings>");

    // Moved away from Warning so that only the load can bring it back.
    CVXBXRModule::Instance().SetLogThreshold(LogSeverity::Detail);
    Preferences preferences;
    LoadPreferences(preferences);
    EXPECT_EQ(preferences, (Preferences{.showWarnings = false, .fixedColumn = 1, .showStatusBar = true}));
    EXPECT_EQ(CVXBXRModule::Instance().GetLogThreshold(), LogSeverity::Warning);
}

TEST_F(PreferencesTest, SaveKeepsWhatElseTheStoreHolds)
{
    WriteStore("<Settings><Node Name=\"ProductFamily\"><Node Name=\"Other\"><Value Name=\"Key\">kept</Value></Node>"
               "<Node Name=\"VXBXR\"><Node Name=\"Preferences\"><Value Name=\"Extra\">kept too</Value>"
               "<Value Name=\"ShowWarnings\">1</Value></Node></Node></Node></Settings>");
    // Saving has to merge into the existing tree: ShowWarnings changes from 1 to 0, while the
    // foreign node and the unknown value Extra stay.
    SavePreferences(kChanged);
    SettingsStore store(SettingsStore::DefaultPath());
    ASSERT_EQ(store.Prepare(), S_OK);
    const SettingsNode* family = store.Top().FindChild(L"ProductFamily");
    ASSERT_NE(family, nullptr);
    EXPECT_EQ(family->FindChild(L"Other")->Read(L"Key"), L"kept");
    const SettingsNode* node = family->FindChild(L"VXBXR")->FindChild(L"Preferences");
    EXPECT_EQ(node->Read(L"Extra"), L"kept too");
    EXPECT_EQ(node->Read(L"ShowWarnings"), L"0");
}

TEST_F(PreferencesTest, ADamagedStoreGivesTheDefaultsAndIsReplacedAtShutDown)
{
    WriteStore("<Settings><Node Name=\"ProductFamily\">\n<Value Name=\"SingleQCS\">0</Value>\n<Value");
    Preferences preferences = kChanged;
    LoadPreferences(preferences);
    EXPECT_EQ(preferences, kDefaults);
    EXPECT_TRUE(capture_.pane.lines.empty());
    EXPECT_TRUE(DebugLinesContain(capture_.debug, L"The preferences keep their defaults: The settings file " +
                                                      WideStoreFile() + L" is damaged at line 3"));
    // The reason has gone into the debug line, and the thread's error record must not be left set
    // for later code to find.
    EXPECT_EQ(vxtest::ThreadErrorDescription(), L"(none)");

    // Saving over the damaged file must succeed and leave one that can be read, as the fresh store
    // and the second load confirm.
    SavePreferences(kChanged);
    SettingsStore store(SettingsStore::DefaultPath());
    ASSERT_EQ(store.Prepare(), S_OK);
    Preferences reread;
    LoadPreferences(reread);
    EXPECT_EQ(reread, kChanged);
}

TEST_F(PreferencesTest, AFailedSaveLeavesTheFileAndALogLineOnly)
{
    const std::string old = "<Settings/>";
    WriteStore(old);
    MakeStoreReadOnly();
    // The call hands back no result, so the debug line is the only sign of the failure that this
    // test looks for.
    SavePreferences(kChanged);
    EXPECT_EQ(vxtest::ReadBytes(StoreFile()), old);
    EXPECT_TRUE(DebugLinesContain(capture_.debug, L"The preferences were not stored: "));
    EXPECT_TRUE(capture_.pane.lines.empty());
}

} // namespace
