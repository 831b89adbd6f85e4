/*
 * Tests the rules behind the unit set dialog without any widget. Each test opens the rules on an
 * existing set, or on null for a new one, edits the name, description or rows, and calls Commit.
 * Until Commit the edits stay in the rules object. Afterwards the tests check the outcome, the
 * store, and which library holds the result, partly by reading the saved root file. The third
 * constructor argument names the library for a new set, and null leaves the choice to the rules.
 */
#include "d40uset_fixture.h"

#include "dialogs/unitsetdlg/unitsetdlgrules.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;

using UsetShown = std::tuple<std::wstring, std::wstring, std::wstring>;

// Flattens each row to type, unit and access text, so one comparison covers content and order of
// the whole list.
std::vector<UsetShown> UsetRowsOf(const UnitSetDlgRules& rules)
{
    std::vector<UsetShown> shown;
    for (const UnitSetRow& row : rules.Rows()) {
        shown.emplace_back(row.quantityType, row.uom, UnitSetAccessText(row.access));
    }
    return shown;
}

// Rows are addressed by index, so tests look the index up by name in the same rules object they
// pass it to. A missing row fails the test and gives an index one past the end.
std::size_t UsetRowIndex(const UnitSetDlgRules& rules, const std::wstring& quantityType)
{
    for (std::size_t row = 0; row < rules.Rows().size(); ++row) {
        if (rules.Rows()[row].quantityType == quantityType) return row;
    }
    ADD_FAILURE() << "no row";
    return rules.Rows().size();
}

TEST(UnitSetRules, OpensWithEachQuantityTypesDefaultAndHowFarItMayChange)
{
    usettest::UnitSetFixture fixture;
    ASSERT_TRUE(fixture.opened);
    const UnitSetDlgRules existing(fixture.Store(), fixture.UnitSet(L"Metric"), nullptr);
    EXPECT_EQ(existing.name, L"Metric");
    EXPECT_EQ(existing.description, L"Everyday metric units.");
    EXPECT_TRUE(existing.IsEditable());
    EXPECT_TRUE(existing.IsFullyWritable());
    // Depth takes its base's default, the rest without a mapping their first display unit.
    EXPECT_THAT(UsetRowsOf(existing), ElementsAre(UsetShown{L"Depth", L"m", L"Yes"}, UsetShown{L"Length", L"m", L"Yes"},
                                                  UsetShown{L"Mass", L"kg", L"Yes"},
                                                  UsetShown{L"Pressure", L"bar", L"Extend Only"},
                                                  UsetShown{L"Temperature", L"degC", L"No"}));
    // Extend Only still lets the default change. Only No blocks the row.
    EXPECT_TRUE(existing.CanChangeRow(UsetRowIndex(existing, L"Pressure")));
    EXPECT_FALSE(existing.CanChangeRow(UsetRowIndex(existing, L"Temperature")));

    // With no set to read from, each row shows what a set without mappings gets: Length is mm here
    // but m in Metric, which has its own default.
    const UnitSetDlgRules fresh(fixture.Store(), nullptr, nullptr);
    EXPECT_TRUE(fresh.name.empty());
    EXPECT_TRUE(fresh.IsEditable() && fresh.IsFullyWritable());
    EXPECT_THAT(UsetRowsOf(fresh), ElementsAre(UsetShown{L"Depth", L"mm", L"Yes"}, UsetShown{L"Length", L"mm", L"Yes"},
                                               UsetShown{L"Mass", L"kg", L"Yes"},
                                               UsetShown{L"Pressure", L"bar", L"Extend Only"},
                                               UsetShown{L"Temperature", L"degC", L"No"}));

    const UnitSetDlgRules locked(fixture.Store(), fixture.UnitSet(L"Site"), nullptr);
    EXPECT_FALSE(locked.IsEditable());
    EXPECT_FALSE(locked.IsFullyWritable());
}

TEST(UnitSetRules, OffersTheUnitsOfTheBaseAndEverySetSorted)
{
    usettest::UnitSetFixture fixture;
    UnitSetDlgRules rules(fixture.Store(), fixture.UnitSet(L"SI"), nullptr);
    EXPECT_THAT(rules.UOMChoices(UsetRowIndex(rules, L"Depth")), ElementsAre(L"ft", L"m", L"mm"));
    EXPECT_THAT(rules.UnitSetChoices(), ElementsAre(L"Metric", L"SI", L"Site"));
    const std::size_t temperature = UsetRowIndex(rules, L"Temperature");
    // Temperature may not change, so the request for degC is ignored and the row keeps K, the
    // default of SI.
    rules.SetRowUOM(temperature, L"degC");
    EXPECT_EQ(rules.Rows()[temperature].uom, L"K");
    const std::size_t length = UsetRowIndex(rules, L"Length");
    // An empty unit is ignored as well, even on a row that may change, and Length stays at mm.
    rules.SetRowUOM(length, L"");
    EXPECT_EQ(rules.Rows()[length].uom, L"mm");
}

TEST(UnitSetRules, CopyingTakesTheOtherSetsDefaultsWhereTheyMayChange)
{
    usettest::UnitSetFixture fixture;
    UnitSetDlgRules rules(fixture.Store(), fixture.UnitSet(L"Metric"), nullptr);
    const std::vector<UsetShown> opened = UsetRowsOf(rules);
    rules.SetRowUOM(UsetRowIndex(rules, L"Length"), L"ft");
    rules.SetRowUOM(UsetRowIndex(rules, L"Pressure"), L"Pa");
    // Copying the set from itself reads its stored defaults, not the edited rows. Length goes from
    // ft back to m and Pressure from Pa back to bar, which makes the list equal to the one it
    // opened with.
    rules.CopyUnitSet(L"Metric");
    EXPECT_EQ(UsetRowsOf(rules), opened);

    // SI would give Temperature K, but its locked row keeps the set's own.
    rules.CopyUnitSet(L"SI");
    EXPECT_THAT(UsetRowsOf(rules), ElementsAre(UsetShown{L"Depth", L"mm", L"Yes"}, UsetShown{L"Length", L"mm", L"Yes"},
                                               UsetShown{L"Mass", L"kg", L"Yes"},
                                               UsetShown{L"Pressure", L"Pa", L"Extend Only"},
                                               UsetShown{L"Temperature", L"degC", L"No"}));
}

TEST(UnitSetRules, ANewSetWritesOnlyTheDefaultsThatDifferFromWhatItWouldGetAnyway)
{
    usettest::UnitSetFixture fixture;
    // A quantity type without units: it has no default to store.
    ASSERT_NE(fixture.Store().NewQuantityType(L"Flow", nullptr, nullptr), nullptr);
    UnitSetDlgRules rules(fixture.Store(), nullptr, nullptr);
    EXPECT_EQ(rules.Rows()[UsetRowIndex(rules, L"Flow")].uom, L"");
    rules.name = L"Imperial";
    // Every row still has the unit a new set gets without a mapping, so Commit creates the set and
    // has no default to write.
    ASSERT_EQ(rules.Commit(), UnitSetOkOutcome::Accepted);
    ASSERT_NE(rules.Item(), nullptr);
    // Item was given the new set by Commit, and it is the same object the store finds by name.
    EXPECT_EQ(rules.Item(), fixture.UnitSet(L"Imperial"));
    const std::string saved = fixture.SavedRoot();
    EXPECT_THAT(saved, HasSubstr("<UnitSet Name=\"Imperial\""));
    // The set itself is saved, but no quantity type mentions it. A mapping written for an
    // unchanged row would show up here.
    EXPECT_THAT(saved, Not(HasSubstr("UnitSet=\"Imperial\"")));

    // Opens the set just made and changes one row, so exactly one default now differs from what
    // the set would get anyway.
    UnitSetDlgRules again(fixture.Store(), fixture.UnitSet(L"Imperial"), nullptr);
    again.SetRowUOM(UsetRowIndex(again, L"Length"), L"ft");
    ASSERT_EQ(again.Commit(), UnitSetOkOutcome::Accepted);
    EXPECT_TRUE(fixture.Root()->IsModified());
    EXPECT_EQ(fixture.DefaultOf(L"Length", L"Imperial"), L"ft");
    // Only the Length row was set. Depth reads ft too because it has no mapping of its own and
    // takes its base's default.
    EXPECT_EQ(fixture.DefaultOf(L"Depth", L"Imperial"), L"ft");
    EXPECT_THAT(fixture.SavedRoot(), HasSubstr("<UnitSetUOM UnitSet=\"Imperial\" UOM=\"ft\"/>"));
}

TEST(UnitSetRules, AnUntouchedSetWritesNothing)
{
    usettest::UnitSetFixture fixture;
    UnitSetDlgRules rules(fixture.Store(), fixture.UnitSet(L"Metric"), nullptr);
    ASSERT_EQ(rules.Commit(), UnitSetOkOutcome::Accepted);
    // Commit on unchanged rows is accepted but must not mark the document as modified.
    EXPECT_FALSE(fixture.Root()->IsModified());
}

TEST(UnitSetRules, ADefaultOfACompiledQuantityTypeGoesIntoAnExtensionInTheRoot)
{
    usettest::UnitSetFixture fixture;
    UnitSetDlgRules rules(fixture.Store(), fixture.UnitSet(L"Metric"), nullptr);
    // Pressure is an Extend Only row: its own definition cannot be edited, so the new default
    // needs a place elsewhere.
    rules.SetRowUOM(UsetRowIndex(rules, L"Pressure"), L"Pa");
    ASSERT_EQ(rules.Commit(), UnitSetOkOutcome::Accepted);
    EXPECT_EQ(fixture.DefaultOf(L"Pressure", L"Metric"), L"Pa");
    const auto& definitions = fixture.QuantityType(L"Pressure")->GetDefinitions();
    // One definition is the original and the other the extension, which comes last and belongs to
    // the root library. The ASSERT also guards the call to back.
    ASSERT_EQ(definitions.size(), 2u);
    EXPECT_EQ(definitions.back()->Library, fixture.Root());
    EXPECT_THAT(fixture.SavedRoot(), HasSubstr("<UnitSetUOM UnitSet=\"Metric\" UOM=\"Pa\"/>"));
}

TEST(UnitSetRules, ANewSetInAnIncludeTakesTheExtensionsItNeedsThere)
{
    usettest::UnitSetFixture fixture;
    // The new set goes into the plant library, and so does the extension that Pressure needs. For
    // the existing set Metric, in the test before, the extension went into the root.
    UnitSetDlgRules rules(fixture.Store(), nullptr, fixture.Plant());
    rules.name = L"Plant";
    rules.description = L"Units of the plant.";
    rules.SetRowUOM(UsetRowIndex(rules, L"Pressure"), L"Pa");
    rules.SetRowUOM(UsetRowIndex(rules, L"Length"), L"ft");
    ASSERT_EQ(rules.Commit(), UnitSetOkOutcome::Accepted);
    CCSUnitSet* made = fixture.UnitSet(L"Plant");
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->GetPrimaryDefinition()->Library, fixture.Plant());
    EXPECT_STREQ(made->GetDescription(), L"Units of the plant.");
    EXPECT_EQ(fixture.QuantityType(L"Pressure")->GetDefinitions().back()->Library, fixture.Plant());
    EXPECT_EQ(fixture.DefaultOf(L"Pressure", L"Plant"), L"Pa");
    // Length has a definition the edit can go to already: the root's.
    EXPECT_EQ(fixture.QuantityType(L"Length")->GetDefinitions().size(), 1u);
    EXPECT_EQ(fixture.DefaultOf(L"Length", L"Plant"), L"ft");
}

TEST(UnitSetRules, TheDescriptionIsTrimmedAndARenameMovesTheDefaults)
{
    usettest::UnitSetFixture fixture;
    UnitSetDlgRules rules(fixture.Store(), fixture.UnitSet(L"Metric"), nullptr);
    rules.name = L"Works Metric";
    // The leading spaces and the closing line break are removed, while the spaces between the
    // words stay.
    rules.description = L"  Units of the works.\r\n";
    ASSERT_EQ(rules.Commit(), UnitSetOkOutcome::Accepted);
    CCSUnitSet* renamed = fixture.UnitSet(L"Works Metric");
    ASSERT_NE(renamed, nullptr);
    EXPECT_EQ(fixture.UnitSet(L"Metric"), nullptr);
    EXPECT_STREQ(renamed->GetDescription(), L"Units of the works.");
    // The mapping has moved along with the name: a set without one would read mm for Length, as a
    // new set does.
    EXPECT_EQ(fixture.DefaultOf(L"Length", L"Works Metric"), L"m");
}

// Each case: the set opened (null: a new one), the name entered and the
// outcome; a refusal changes nothing.
TEST(UnitSetRules, NamesThatAreRefusedKeepEverythingAsItWas)
{
    struct Case {
        const wchar_t* opened;
        const wchar_t* entered;
        UnitSetOkOutcome outcome;
    };
    // Names are compared without case, so metric and SITE clash with Metric and Site. A set does
    // not clash with itself: METRIC entered for Metric is accepted, and as the checks below also
    // hold for that case, a change of case alone modifies nothing.
    const std::vector<Case> cases{
        {nullptr, L"", UnitSetOkOutcome::MissingName},
        {nullptr, L"metric", UnitSetOkOutcome::DuplicateName},
        {nullptr, L"SITE", UnitSetOkOutcome::DuplicateName},
        {L"Metric", L"", UnitSetOkOutcome::MissingName},
        {L"Metric", L"si", UnitSetOkOutcome::DuplicateName},
        {L"Metric", L"METRIC", UnitSetOkOutcome::Accepted},
    };
    for (const Case& c : cases) {
        // A new fixture for each case, so that an earlier Commit cannot influence the unmodified
        // check of a later one.
        usettest::UnitSetFixture fixture;
        const std::size_t sets = fixture.Store().Index<CCSUnitSet>().size();
        CCSUnitSet* item = c.opened != nullptr ? fixture.UnitSet(c.opened) : nullptr;
        UnitSetDlgRules rules(fixture.Store(), item, nullptr);
        rules.name = c.entered;
        EXPECT_EQ(rules.Commit(), c.outcome) << std::wstring(c.entered).size();
        // The number of sets catches a new set that was created although its name was refused.
        EXPECT_EQ(fixture.Store().Index<CCSUnitSet>().size(), sets);
        EXPECT_NE(fixture.UnitSet(L"Metric"), nullptr);
        EXPECT_EQ(fixture.DefaultOf(L"Length", L"Metric"), L"m");
        EXPECT_FALSE(fixture.Root()->IsModified());
    }
}

TEST(UnitSetRules, ASetTheLockedLibraryCannotTakeIsRefusedWithItsReason)
{
    usettest::UnitSetFixture fixture;
    const std::size_t sets = fixture.Store().Index<CCSUnitSet>().size();
    UnitSetDlgRules rules(fixture.Store(), nullptr, fixture.Locked());
    rules.name = L"Imperial";
    // Imperial is neither empty nor taken, so the name checks pass and the refusal comes from the
    // read-only library. Item stays null, as no set was made.
    EXPECT_EQ(rules.Commit(), UnitSetOkOutcome::Refused);
    EXPECT_EQ(rules.Item(), nullptr);
    EXPECT_EQ(fixture.Store().Index<CCSUnitSet>().size(), sets);

    // Renaming is refused in the same way, because Site lives in the locked library, and the set
    // can still be found under its old name.
    UnitSetDlgRules site(fixture.Store(), fixture.UnitSet(L"Site"), nullptr);
    site.name = L"Plant Site";
    EXPECT_EQ(site.Commit(), UnitSetOkOutcome::Refused);
    EXPECT_NE(fixture.UnitSet(L"Site"), nullptr);
}

} // namespace
