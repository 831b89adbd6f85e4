/*
 * Tests the functions behind the quantity type chooser without opening a dialog: the list of
 * recent texts, the cutting of a units text, the filter match, the comparison by column and the
 * listing of a store's types. SplitList() supplies the units of a QTypeFilter, MatchesFilter()
 * judges one row by it, and FilteredQTypeRows() gives the rows of a store that pass, in name
 * order. Names, filter texts and recent texts are compared without regard to case.
 */
#include "dialogs/choosetestsupport.h"

#include "dialogs/choosers/qtypefilter.h"
#include "dialogs/choosers/qtyperows.h"
#include "globalinclude/ownedstringarray.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using QTypeTexts = std::vector<std::wstring>;

TEST(ChooseAddRecent, KeepsTwentyOneTextsNewestFirstWithoutFoldTwins)
{
    OwnedStringArray list;
    // Leaves t21 in front and t1 at the end, with the list full. The next text pushes t1 out, so
    // t2 becomes the last entry.
    for (int i = 1; i <= 21; ++i) AddRecent(list, (L"t" + std::to_wstring(i)).c_str());
    AddRecent(list, L"new");
    ASSERT_EQ(list.size(), 21u);
    EXPECT_EQ(list[0].view(), L"new");
    EXPECT_EQ(list[1].view(), L"t21");
    EXPECT_EQ(list[20].view(), L"t2");

    // An empty or null text is ignored and takes no place from the others.
    AddRecent(list, L"");
    AddRecent(list, nullptr);
    EXPECT_EQ(list.size(), 21u);
    EXPECT_EQ(list[0].view(), L"new");

    OwnedStringArray filters;
    // FLOW removes the older Flow and goes to the front in its own spelling, so mass ends up
    // second and the list holds two texts, not three.
    for (const wchar_t* text : {L"Flow", L"mass", L"FLOW"}) AddRecent(filters, text);
    ASSERT_EQ(filters.size(), 2u);
    EXPECT_EQ(filters[0].view(), L"FLOW");
    EXPECT_EQ(filters[1].view(), L"mass");
}

TEST(ChooseSplitList, CutsAtCommasTrimsAndDropsEmptyPieces)
{
    struct Case {
        const wchar_t* text;
        QTypeTexts pieces;
    };
    // Only commas separate. Blanks, tabs and line breaks are trimmed from the ends of a piece but
    // kept inside it, so "m3 h" stays one piece. A text of separators alone gives no pieces.
    const Case cases[] = {
        {L"", {}},
        {L" , ,\t", {}},
        {L"m3 , h", {L"m3", L"h"}},
        {L"\tkg\r\n,t", {L"kg", L"t"}},
        {L"m3 h", {L"m3 h"}},
        {L",mm,", {L"mm"}},
    };
    for (const Case& c : cases) EXPECT_EQ(SplitList(c.text), c.pieces) << testing::PrintToString(std::wstring(c.text));
}

// Leaves firstUnit alone, so a test that needs it sets it afterwards.
QTypeRow QTypeTestRow(const wchar_t* name, const wchar_t* derivedFrom, QTypeTexts units)
{
    QTypeRow row;
    row.name = name;
    row.derivedFrom = derivedFrom;
    row.units = std::move(units);
    return row;
}

TEST(ChooseMatchesFilter, EverySwitchedOnPartMustHold)
{
    const QTypeRow flow = QTypeTestRow(L"Volume Flow", L"Volume Flow", {L"m3/h", L"l/h"});
    const QTypeRow volume = QTypeTestRow(L"Volume", L"Volume", {L"m3"});
    const QTypeRow bare = QTypeTestRow(L"Ratio", L"Ratio", {});
    const QTypeRow thickness = QTypeTestRow(L"Thickness", L"Length", {L"m", L"mm"});
    struct Case {
        const char* what;
        QTypeFilter filter;
        bool flow, volume, bare, thickness;
    };
    // A filter lists a switch and its text for the name, then for the base type, then the switch
    // and pieces for the units. A text without its switch is ignored, and a switch without a text
    // lets each row pass. A piece need only occur within a unit: m3 is found in m3/h, and MM in
    // mm. Ratio has no units, so it fails as soon as a piece is asked for.
    const Case cases[] = {
        {"nothing on", {}, true, true, true, true},
        {"texts without switches", {false, L"zzz", false, L"zzz", false, {L"zzz"}}, true, true, true, true},
        {"name", {true, L"VOL", false, {}, false, {}}, true, true, false, false},
        {"empty name text", {true, L"", false, {}, false, {}}, true, true, true, true},
        {"derived from", {false, {}, true, L"length", false, {}}, false, false, false, true},
        {"derived from own name", {false, {}, true, L"ratio", false, {}}, false, false, true, false},
        {"units m3 , h", {false, {}, false, {}, true, SplitList(L"m3 , h")}, true, false, false, false},
        {"units switched on, no piece", {false, {}, false, {}, true, {}}, true, true, true, true},
        {"units MM", {false, {}, false, {}, true, {L"MM"}}, false, false, false, true},
        {"name and units", {true, L"flow", false, {}, true, {L"m3"}}, true, false, false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MatchesFilter(flow, c.filter), c.flow) << c.what;
        EXPECT_EQ(MatchesFilter(volume, c.filter), c.volume) << c.what;
        EXPECT_EQ(MatchesFilter(bare, c.filter), c.bare) << c.what;
        EXPECT_EQ(MatchesFilter(thickness, c.filter), c.thickness) << c.what;
    }
}

TEST(ChooseQTypeRows, CompareByTheShownTextsWithoutRegardToCase)
{
    const QTypeRow a = QTypeTestRow(L"area", L"Length", {L"m2", L"mm2"});
    QTypeRow b = QTypeTestRow(L"Beam", L"length", {L"m2"});
    // The other row has no first unit, so column 2 compares an empty text with M2 and the empty
    // one sorts first.
    b.firstUnit = L"M2";
    struct Case {
        int column;
        int sign;
    };
    // The units compare as ",m2,mm2" and ",m2": the longer one sorts last.
    const Case cases[] = {{0, -1}, {1, 0}, {2, -1}, {3, 1}, {4, 0}, {-1, 0}};
    // Column 1 ties because Length and length differ only in case. Columns 4 and -1 lie outside 0
    // to 3 and count as equal.
    for (const Case& c : cases) {
        const int result = CompareQTypeRows(a, b, c.column);
        // Only the sign of the result matters, so it is reduced to -1, 0 or 1: a result of 7 gives
        // 1 - 0 = 1.
        EXPECT_EQ((result > 0) - (result < 0), c.sign) << "column " << c.column;
    }
    EXPECT_EQ(UnitsText(a), L"m2, mm2");
    EXPECT_EQ(UnitsText(QTypeTestRow(L"x", L"x", {})), L"");
}

TEST(ChooseQTypeRows, ListTheStoresTypesInNameOrderWithTheirShownTexts)
{
    vxtest::FormFixture fixture;
    ASSERT_TRUE(fixture.LoadedWhole());
    ASSERT_NE(choosetest::AddQuantityType(fixture, L"Volume Flow", {L"m3/h", L"l/h"}), nullptr);
    ASSERT_NE(choosetest::AddQuantityType(fixture, L"volume", {L"m3"}), nullptr);
    ASSERT_NE(choosetest::AddQuantityType(fixture, L"Angle", {}), nullptr);

    // In an empty filter every switch is off, so all types of the store come back.
    const std::vector<QTypeRow> all = FilteredQTypeRows(fixture.Store(), {});
    QTypeTexts names;
    for (const QTypeRow& row : all) names.push_back(row.name);
    // By character code the lower-case volume would come last. Ignoring case puts it before Volume
    // Flow.
    EXPECT_EQ(names, (QTypeTexts{L"Angle", L"Diameter", L"Length", L"Mass", L"Thickness", L"volume", L"Volume Flow"}));
    const QTypeRow& diameter = all[1];
    EXPECT_EQ(diameter.derivedFrom, L"Length");
    EXPECT_EQ(diameter.firstUnit, L"mm");
    EXPECT_EQ(UnitsText(diameter), L"mm, m");
    // A type made in the root gives its own name as the one it derives from. Without units, its
    // first unit is empty.
    EXPECT_EQ(all[0].derivedFrom, L"Angle");
    EXPECT_EQ(all[0].firstUnit, L"");

    QTypeFilter units;
    units.unitsOn = true;
    units.units = SplitList(L"m3 , h");
    const std::vector<QTypeRow> flows = FilteredQTypeRows(fixture.Store(), units);
    ASSERT_EQ(flows.size(), 1u);
    EXPECT_EQ(flows[0].name, L"Volume Flow");

    QTypeFilter derived;
    derived.derivedFromOn = true;
    derived.derivedFrom = L"Length";
    names.clear();
    for (const QTypeRow& row : FilteredQTypeRows(fixture.Store(), derived)) names.push_back(row.name);
    EXPECT_EQ(names, (QTypeTexts{L"Diameter", L"Length", L"Thickness"}));

    // Row 5 is volume. The whole name must match, so Volum finds nothing.
    EXPECT_EQ(LastRowNamed(all, L"VOLUME"), std::optional<std::size_t>(5));
    EXPECT_EQ(LastRowNamed(all, L""), std::nullopt);
    EXPECT_EQ(LastRowNamed(all, L"Volum"), std::nullopt);
}

} // namespace
