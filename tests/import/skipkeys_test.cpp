/*
 * Checks the built-in table of skip keys and how an import context takes it in. A key is a tag and
 * one or more names joined by exclamation marks. The first tests read the raw table, split its
 * keys into fields and compare order, counts and form with a list of expected runs. The last one
 * adds the table to a context and looks keys up there, where case does not matter and a key is
 * held once.
 */
#include "import/import121skipkeys.h"
#include "import/importcontext.h"
#include "platform/nocase.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace {

// The table carries no length; a null pointer ends it. An entry added behind that null would not
// be seen.
std::vector<std::wstring> TableKeys()
{
    std::vector<std::wstring> keys;
    for (const wchar_t* const* key = g_Import121SkipKeys; *key != nullptr; ++key) keys.emplace_back(*key);
    return keys;
}

// The returned views point into the given key, so it must outlive them. There is at least one
// field, even for an empty key, which is why callers may read field 0 unchecked.
std::vector<std::wstring_view> Fields(std::wstring_view key)
{
    std::vector<std::wstring_view> fields;
    std::size_t start = 0;
    // For "View!A" the mark is found at 4, "View" is stored and the next field starts at 5. Two
    // marks in a row give an empty field, which the form test relies on to catch them.
    for (std::size_t bang = key.find(L'!'); bang != std::wstring_view::npos; bang = key.find(L'!', start)) {
        fields.push_back(key.substr(start, bang - start));
        start = bang + 1;
    }
    fields.push_back(key.substr(start));
    return fields;
}

struct TagRun {
    std::wstring tag;
    std::size_t count;
    // Counts the tag too, so View with one name has 2.
    std::size_t fieldCount;
    std::wstring first;
    std::wstring last;
};

// Returns the same static vector on each call. The search below takes begin and end from separate
// calls, which is valid only because both belong to one vector. The counts add up to 180: 1 + 35 +
// 4 + 30 + 67 + 19 + 24.
const std::vector<TagRun>& ExpectedRuns()
{
    static const std::vector<TagRun> runs{
        {L"SuperClass", 1, 3, L"SuperClass!Node!PlantItem", L"SuperClass!Node!PlantItem"},
        {L"ClassAttr", 35, 3, L"ClassAttr!Indicator!LowerLimit", L"ClassAttr!InlineMixer!CommonDuty"},
        {L"View", 4, 2, L"View!ObjectMapperPumpAround",
         L"View!KTRMExchangerResults_MechanicalSummary_ExchangerDimensions_Tubes"},
        {L"ViewAttr", 30, 3, L"ViewAttr!CondensingSteamJetEjector!TubeBundle",
         L"ViewAttr!API617OperatingConditions!Condition"},
        {L"CompAttr", 67, 3, L"CompAttr!FilterCartridgeOrBasket!CleanPressureDrop",
         L"CompAttr!Plate And Frame Heat Exchanger!ColdSideWallShearStressVelocity"},
        {L"Binding", 19, 2, L"Binding!PumpJacketDatasheet::PumpJacket",
         L"Binding!{FCC4DCD3-F03B-424B-940B-9127F34075B6}::ReciprocatingCompressor"},
        {L"BindingLink", 24, 3, L"BindingLink!ObjectMapperSeparator::UoSeparatorBlock!LiquidLevel",
         L"BindingLink!{FA39EDE5-D375-4BBF-B97D-257CFAC4CBB4}::Plate And Frame Heat Exchanger!WallShearStressVelocity"},
    };
    return runs;
}

// The keys cut into runs of one tag, in table order.
std::vector<std::vector<std::wstring>> RunsByTag(const std::vector<std::wstring>& keys)
{
    std::vector<std::vector<std::wstring>> runs;
    for (const std::wstring& key : keys) {
        // Only the current run is compared, so a tag that comes back later opens another run and
        // the number of runs no longer fits. The test for empty must come first, as back() needs
        // an element.
        if (runs.empty() || Fields(runs.back().front())[0] != Fields(key)[0]) runs.emplace_back();
        runs.back().push_back(key);
    }
    return runs;
}

TEST(Import121SkipKeys, TableHoldsTheTagsInOrderWithTheirCountsFirstAndLastKeys)
{
    const std::vector<std::wstring> keys = TableKeys();
    EXPECT_EQ(keys.size(), 180u);

    const std::vector<std::vector<std::wstring>> runs = RunsByTag(keys);
    const std::vector<TagRun>& expected = ExpectedRuns();
    // Fatal, because the loop uses the same index for both vectors.
    ASSERT_EQ(runs.size(), expected.size());
    for (std::size_t i = 0; i < runs.size(); ++i) {
        EXPECT_EQ(Fields(runs[i].front())[0], expected[i].tag) << "run " << i;
        EXPECT_EQ(runs[i].size(), expected[i].count);
        EXPECT_EQ(runs[i].front(), expected[i].first);
        EXPECT_EQ(runs[i].back(), expected[i].last);
    }
}

TEST(Import121SkipKeys, EveryKeyIsWellFormedForItsTag)
{
    std::size_t keysWithBlanks = 0;
    for (const std::wstring& key : TableKeys()) {
        const std::vector<std::wstring_view> fields = Fields(key);
        const auto run = std::find_if(ExpectedRuns().begin(), ExpectedRuns().end(),
                                      [&](const TagRun& r) { return r.tag == fields[0]; });
        // Fatal, because run is dereferenced on the next line.
        ASSERT_NE(run, ExpectedRuns().end()) << key;
        // Fatal as well: each expected count is at least 2, so reading fields[1] further down is
        // in range once this holds.
        ASSERT_EQ(fields.size(), run->fieldCount) << key;
        for (const std::wstring_view field : fields) {
            // Must come before front() and back(), which need a character to read.
            ASSERT_FALSE(field.empty()) << key;
            EXPECT_NE(field.front(), L' ') << key;
            EXPECT_NE(field.back(), L' ') << key;
        }
        // Leaves printable ASCII, from the blank at 0x20 to the tilde at 0x7e.
        EXPECT_TRUE(std::all_of(key.begin(), key.end(), [](wchar_t c) { return c > 0x1f && c < 0x7f; })) << key;
        const bool bindingName = fields[0] == L"Binding" || fields[0] == L"BindingLink";
        // Checked both ways: the two binding tags must have the double colon in their second
        // field, and the other tags must not.
        EXPECT_EQ(fields[1].find(L"::") != std::wstring_view::npos, bindingName) << key;
        if (key.find(L' ') != std::wstring::npos) ++keysWithBlanks;
    }
    EXPECT_EQ(keysWithBlanks, 4u);
}

TEST(Import121SkipKeys, NoTwoKeysAreEqualIgnoringCase)
{
    std::vector<std::wstring> keys = TableKeys();
    // Sorting by the comparison that ignores case puts equal keys side by side, so looking at
    // neighbours is enough to find a pair.
    std::sort(keys.begin(), keys.end(),
              [](const std::wstring& a, const std::wstring& b) { return vx::CompareNoCase(a, b) < 0; });
    const auto twin = std::adjacent_find(keys.begin(), keys.end(), [](const std::wstring& a, const std::wstring& b) {
        return vx::EqualNoCase(a, b);
    });
    // The message is evaluated only when the expectation fails, so twin is not dereferenced while
    // it is the end iterator.
    EXPECT_TRUE(twin == keys.end()) << *twin;
}

TEST(Import121SkipKeys, ContextFindsTheKeysIgnoringCaseAndHoldsEachOnce)
{
    ImportContext context;
    // A key of the table in another spelling, added beforehand. The table's own entry must then
    // count as present, which keeps the total at 180 instead of 181.
    ASSERT_TRUE(context.skipKeys.Add(L"view!objectmapperpumparound"));

    AddImport121SkipKeys(context);
    // The second call must change nothing.
    AddImport121SkipKeys(context);

    EXPECT_EQ(context.skipKeys.size(), 180u);
    EXPECT_TRUE(context.IsSkipped(L"superclass", L"node", L"plantitem"));
    EXPECT_TRUE(context.IsSkipped(L"Superclass", L"Node", L"PlantItem"));
    EXPECT_TRUE(context.IsSkipped(L"COMPATTR", L"plate and frame heat exchanger", L"HotSideWallShearStressVelocity"));
    EXPECT_TRUE(context.IsSkipped(L"Binding", L"{fcc4dcd3-f03b-424b-940b-9127f34075b6}::ReciprocatingCompressor"));
    // Plant is only the start of PlantItem; a key must match as a whole.
    EXPECT_FALSE(context.IsSkipped(L"Superclass", L"Node", L"Plant"));
    EXPECT_FALSE(context.IsSkipped(L"Class", L"Node"));

    const SearchResult kept = context.skipKeys.Find(L"View!ObjectMapperPumpAround");
    ASSERT_TRUE(kept.found);
    // The spelling added first stays; the table's later one does not replace it.
    EXPECT_EQ(std::wstring(context.skipKeys[kept.index].view()), L"view!objectmapperpumparound");
}

} // namespace
