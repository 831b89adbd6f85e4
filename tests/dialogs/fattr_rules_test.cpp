/*
 * Checks the rules behind the Find Attribute dialog without any widgets: type words, depth texts,
 * enabling, histories and result texts. A rules object is built from a start name and a memory; it
 * gives the opening controls and the enabling, and its handlers recompute the enabling from the
 * controls passed to them. Save writes the controls to the memory, and a new rules object over the
 * same memory stands for the next opening. Memory values therefore have to be set before the rules
 * object is built.
 */
#include "dialogs/findattributedlg/findattributedlgrules.h"
#include "dialogs/findattributedlg/findattributesearch.h"
#include "objectmodel/omtypes.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

namespace {

// The kind, not the name, decides between the class and the library behaviour: 1 acts as a class
// here and 0 as a library.
const FindAttributeStartName kFattrPumpStart{1, L"Pump"};
const FindAttributeStartName kFattrLibraryStart{0, L"Plant"};

TEST(FattrRules, DataTypeWordsGiveTheirCodesWithoutRegardToCase)
{
    // Whole words count, either the long or the short form of Boolean, Enumeration and Integer. A
    // mere beginning such as "Str" or a trailing space gives the not-set code.
    const struct {
        const wchar_t* text;
        std::int32_t code;
    } cases[] = {
        {L"Binary", AttributeTypeBinary},
        {L"bool", AttributeTypeBoolean},
        {L"BOOLEAN", AttributeTypeBoolean},
        {L"Date", AttributeTypeDate},
        {L"enum", AttributeTypeEnumeration},
        {L"Enumeration", AttributeTypeEnumeration},
        {L"INT", AttributeTypeInteger},
        {L"integer", AttributeTypeInteger},
        {L"object", AttributeTypeObject},
        {L"Real", AttributeTypeReal},
        {L"sTRING", AttributeTypeString},
        {L"Str", AttributeTypeNotSet},
        {L"", AttributeTypeNotSet},
        {L"Real ", AttributeTypeNotSet},
        // Only A-Z fold: a letter with a diaeresis never matches.
        {L"\u00c4num", AttributeTypeNotSet},
    };
    for (const auto& entry : cases) {
        EXPECT_EQ(FindAttributeTypeCode(entry.text), entry.code) << std::wstring(entry.text).size();
    }
}

TEST(FattrRules, BrowseAndTheTypeNamePatternFollowTheDataType)
{
    // "Enum" browses nothing although it yields the enumeration code above: here just the full
    // word counts, in any case.
    const struct {
        const wchar_t* text;
        FindAttributeBrowse browse;
    } cases[] = {
        {L"Object", FindAttributeBrowse::Classes},
        {L"ENUMERATION", FindAttributeBrowse::Enumerations},
        {L"real", FindAttributeBrowse::QuantityTypes},
        {L"Enum", FindAttributeBrowse::Nothing},
        {L"String", FindAttributeBrowse::Nothing},
        {L"Integer", FindAttributeBrowse::Nothing},
    };
    for (const auto& entry : cases) {
        EXPECT_EQ(FindAttributeBrowseFor(entry.text), entry.browse);
        // A type has a name to match exactly when there is something to browse for, so the two
        // functions must change together.
        EXPECT_EQ(FindAttributeTypeHasName(entry.text), entry.browse != FindAttributeBrowse::Nothing);
    }
}

TEST(FattrRules, DepthsAreTheLeadingDigits)
{
    // Reading stops at the first character that isn't a digit, so "12abc" gives 12, while a minus
    // sign or a leading space gives 0. A number too large for the type stops at INT_MAX instead of
    // wrapping. 999 passes unchanged: the spin box's maximum of 256 isn't applied here.
    const struct {
        const wchar_t* text;
        std::int32_t value;
    } cases[] = {
        {L"", 0}, {L"0", 0}, {L"7", 7}, {L"007", 7}, {L"256", 256}, {L"999", 999}, {L"12abc", 12},
        {L"abc", 0}, {L"-3", 0}, {L" 4", 0}, {L"99999999999", INT_MAX},
    };
    for (const auto& entry : cases) EXPECT_EQ(FindAttributeLeadingNumber(entry.text), entry.value);
}

TEST(FattrRules, TheStartValuesFillTheControls)
{
    FindAttributeMemory memory;
    const FindAttributeDlgRules rules(kFattrPumpStart, memory);
    const FindAttributeControls controls = rules.Opening();
    EXPECT_EQ(rules.Caption(), L"Find Attribute in Pump");
    EXPECT_EQ(rules.SubObjectsText(), L"Search Sub-Objects");
    EXPECT_EQ(rules.SubObjectDepthText(), L"Maximum Sub-Object Depth:");
    EXPECT_EQ(controls.findText, L"");
    EXPECT_FALSE(controls.wholeWord);
    EXPECT_FALSE(controls.regularExpression);
    EXPECT_TRUE(controls.name);
    // One check covers four boxes: it fails if even one of them starts ticked.
    EXPECT_FALSE(controls.displayName || controls.description || controls.category || controls.disciplines);
    EXPECT_FALSE(controls.filterByType);
    EXPECT_EQ(controls.dataType, L"String");
    EXPECT_EQ(controls.typeName, L"");
    EXPECT_TRUE(controls.typeWholeWord);
    EXPECT_FALSE(controls.typeRegularExpression);
    EXPECT_TRUE(controls.searchSubObjects);
    EXPECT_TRUE(controls.searchInheritance);
    EXPECT_FALSE(controls.includeAssociations);
    EXPECT_EQ(controls.subObjectDepth, L"0");
    EXPECT_FALSE(controls.searchSubClasses);
    EXPECT_EQ(controls.subClassDepth, L"0");

    const FindAttributeEnabling& enabling = rules.Enabling();
    // With the filter off and String as the type, both type controls start disabled. The sub-class
    // depth waits for its own box, which starts unticked.
    EXPECT_FALSE(enabling.dataType);
    EXPECT_FALSE(enabling.typeName);
    EXPECT_TRUE(enabling.subObjectDepth);
    EXPECT_TRUE(enabling.includeAssociations);
    EXPECT_TRUE(enabling.searchSubClasses);
    EXPECT_FALSE(enabling.subClassDepth);
}

TEST(FattrRules, ALibraryStartSearchesIncludesAndNeverSubClasses)
{
    FindAttributeMemory memory;
    // Ticked in memory on purpose: the opening controls must still show it unticked, since a
    // library start has no sub-classes to search.
    memory.searchSubClasses = true;
    const FindAttributeDlgRules rules(kFattrLibraryStart, memory);
    EXPECT_EQ(rules.Caption(), L"Find Attribute in Plant");
    EXPECT_EQ(rules.SubObjectsText(), L"Search Included Libraries");
    EXPECT_EQ(rules.SubObjectDepthText(), L"Maximum Library Depth:");
    EXPECT_FALSE(rules.Opening().searchSubClasses);
    EXPECT_FALSE(rules.Enabling().includeAssociations);
    EXPECT_FALSE(rules.Enabling().searchSubClasses);
    EXPECT_FALSE(rules.Enabling().subClassDepth);
}

TEST(FattrRules, TheHandlersEnableByTheirControls)
{
    FindAttributeMemory memory;
    FindAttributeDlgRules rules(kFattrPumpStart, memory);
    // A copy that plays the part of the widgets. Changing it has no effect on the enabling until
    // the matching handler is called with it.
    FindAttributeControls controls = rules.Opening();

    controls.filterByType = true;
    rules.OnFilterByType(controls);
    EXPECT_TRUE(rules.Enabling().dataType);
    EXPECT_FALSE(rules.Enabling().typeName) << "String names nothing";
    controls.dataType = L"Object";
    rules.OnDataTypeChanged(controls);
    EXPECT_TRUE(rules.Enabling().typeName);
    // The type is still Object here, so it is the filter alone that disables the type name.
    controls.filterByType = false;
    rules.OnFilterByType(controls);
    EXPECT_FALSE(rules.Enabling().dataType);
    EXPECT_FALSE(rules.Enabling().typeName);
    // A change of the type alone looks only at the type.
    controls.dataType = L"Real";
    rules.OnDataTypeChanged(controls);
    EXPECT_TRUE(rules.Enabling().typeName);

    controls.searchSubObjects = false;
    rules.OnSearchSubObjects(controls);
    EXPECT_FALSE(rules.Enabling().subObjectDepth);
    EXPECT_FALSE(rules.Enabling().includeAssociations);
    controls.searchSubClasses = true;
    rules.OnSearchSubClasses(controls);
    EXPECT_TRUE(rules.Enabling().subClassDepth);

    FindAttributeDlgRules library(kFattrLibraryStart, memory);
    // The controls still hold the false set for the class start above, so the box is ticked again
    // before the library's handler sees it.
    controls.searchSubObjects = true;
    library.OnSearchSubObjects(controls);
    EXPECT_TRUE(library.Enabling().subObjectDepth);
    EXPECT_FALSE(library.Enabling().includeAssociations) << "a library start never follows associations";
}

TEST(FattrRules, SavingKeepsTheControlsForTheNextOpening)
{
    FindAttributeMemory memory;
    FindAttributeDlgRules rules(kFattrPumpStart, memory);
    FindAttributeControls controls = rules.Opening();
    controls.findText = L"Tag";
    controls.description = true;
    controls.filterByType = true;
    controls.dataType = L"Real";
    controls.typeName = L"VolumeFlow";
    // Depths are texts in the controls and numbers in the memory: "12" is stored as 12 and the
    // empty text below as 0.
    controls.subObjectDepth = L"12";
    controls.subClassDepth = L"";
    controls.searchInheritance = false;
    rules.Save(controls);

    const FindAttributeControls reopened = FindAttributeDlgRules(kFattrPumpStart, memory).Opening();
    EXPECT_EQ(reopened.findText, L"Tag");
    EXPECT_TRUE(reopened.description);
    EXPECT_TRUE(reopened.filterByType);
    EXPECT_EQ(reopened.dataType, L"Real");
    EXPECT_EQ(reopened.typeName, L"VolumeFlow");
    EXPECT_EQ(memory.maxSubObjectDepth, 12);
    EXPECT_EQ(memory.maxSubClassDepth, 0);
    EXPECT_FALSE(reopened.searchInheritance);
    // The enabling of a new opening is worked out from the stored values, here the filter with
    // Real, without a handler having run.
    EXPECT_TRUE(FindAttributeDlgRules(kFattrPumpStart, memory).Enabling().typeName);

    // An empty pattern leaves its history alone.
    controls.findText.clear();
    controls.typeName.clear();
    rules.Save(controls);
    // The first Save added one text to each history, and the second, with both texts empty, added
    // nothing.
    EXPECT_EQ(memory.findHistory.size(), 1u);
    EXPECT_EQ(memory.typeNameHistory.size(), 1u);
}

TEST(FattrRules, HistoriesKeepTwentyOneTextsNewestFirstWithoutTwins)
{
    FindAttributeMemory memory;
    FindAttributeDlgRules rules(kFattrPumpStart, memory);
    FindAttributeControls controls = rules.Opening();
    // 25 saves against a limit of 21 push out the four oldest. With the newest at index 0, index
    // 20 holds 25 - 20, that is find5.
    for (int i = 1; i <= 25; ++i) {
        controls.findText = L"find" + std::to_wstring(i);
        controls.typeName = L"type" + std::to_wstring(i);
        rules.Save(controls);
    }
    ASSERT_EQ(memory.findHistory.size(), 21u);
    EXPECT_EQ(memory.findHistory[0].view(), L"find25");
    EXPECT_EQ(memory.findHistory[20].view(), L"find5");
    ASSERT_EQ(memory.typeNameHistory.size(), 21u);

    // A text met again in another case moves to the front in its new spelling.
    controls.findText = L"FIND20";
    controls.typeName = L"Type24";
    rules.Save(controls);
    // Twenty, not 21: a full list gives up its oldest text, find5, besides the old twin. So 21
    // less two plus the new spelling makes 20, and find6 is now the last, at index 19.
    ASSERT_EQ(memory.findHistory.size(), 20u);
    EXPECT_EQ(memory.findHistory[0].view(), L"FIND20");
    EXPECT_EQ(memory.findHistory[1].view(), L"find25");
    EXPECT_EQ(memory.findHistory[19].view(), L"find6");
    for (const OwnedString& text : memory.findHistory) EXPECT_NE(text.view(), L"find20");
    ASSERT_EQ(memory.typeNameHistory.size(), 20u);
    EXPECT_EQ(memory.typeNameHistory[0].view(), L"Type24");
    // type24 stood at index 1, so taking it out leaves type25 and type23 next to each other behind
    // the new front.
    EXPECT_EQ(memory.typeNameHistory[1].view(), L"type25");
    EXPECT_EQ(memory.typeNameHistory[2].view(), L"type23");
    EXPECT_EQ(FindAttributeDlgRules(kFattrPumpStart, memory).Opening().findText, L"FIND20");
}

TEST(FattrRules, SummaryAndTitleTexts)
{
    // The cancelled state and the note on unsearched sub-objects are independent of each other. A
    // count of 0 is written as "No", and 1 keeps the plural "matches".
    const struct {
        bool canceled;
        std::size_t count;
        bool notAll;
        const wchar_t* summary;
    } cases[] = {
        {false, 3, false, L"Search completed - 3 matches found"},
        {false, 0, false, L"Search completed - No matches found"},
        {true, 1001, false, L"Search canceled - 1001 matches found"},
        {true, 0, true, L"Search canceled - No matches found (not all sub-objects have been searched)"},
        {false, 1, true, L"Search completed - 1 matches found (not all sub-objects have been searched)"},
    };
    for (const auto& entry : cases) {
        EXPECT_EQ(FindAttributeSummary(entry.canceled, entry.count, entry.notAll), entry.summary);
    }
    EXPECT_EQ(FindAttributeTitle(L"Tag", kFattrPumpStart), L"Tag in Pump");
    // A library start is titled with the word Library, not its name, and an empty pattern leaves
    // the leading space in place.
    EXPECT_EQ(FindAttributeTitle(L"Tag", kFattrLibraryStart), L"Tag in Library");
    EXPECT_EQ(FindAttributeTitle(L"", kFattrLibraryStart), L" in Library");
}

} // namespace
