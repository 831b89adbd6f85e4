/*
 * Checks, without opening a dialog, how the remembered flags and the typed text are turned into a
 * search. SetUpFindSearch receives a search object, the flags and the text, and the tests read the
 * result back through the search's criteria and kinds. An expression that cannot be parsed already
 * fails in that setup, before anything is matched.
 */
#include "dialogs/finddlg/finddlgrules.h"

#include "search/itemsearch/findsearchstate.h"

#include "globalinclude/vxcomexception.h"

#include <gtest/gtest.h>

namespace {

// Pairs a flag with a way to read the part of the search it controls. The readers are lambdas
// without captures, which is what lets them be stored as plain function pointers.
struct FlagCase {
    FindDlgFlag flag;
    bool (*read)(FindSearchState&);
};

// Each remembered box on its own reaches exactly its part of the search.
TEST(FindDlgRules, EachBoxSetsItsPartOfTheSearch)
{
    const FlagCase cases[] = {
        {FindDlgFlag::WholeWord, [](FindSearchState& s) { return s.Criteria().IsWholeWord(); }},
        {FindDlgFlag::RegularExpression, [](FindSearchState& s) { return s.Criteria().IsRegularExpression(); }},
        {FindDlgFlag::Name, [](FindSearchState& s) { return s.Criteria().GetFields().name; }},
        {FindDlgFlag::DisplayName, [](FindSearchState& s) { return s.Criteria().GetFields().displayName; }},
        {FindDlgFlag::Description, [](FindSearchState& s) { return s.Criteria().GetFields().description; }},
        {FindDlgFlag::Category, [](FindSearchState& s) { return s.Criteria().GetFields().category; }},
        {FindDlgFlag::EnumerationOptions,
         [](FindSearchState& s) { return s.Criteria().GetFields().enumerationOptions; }},
        {FindDlgFlag::Classes, [](FindSearchState& s) { return s.Kinds().classes; }},
        {FindDlgFlag::ClassViews, [](FindSearchState& s) { return s.Kinds().classViews; }},
        {FindDlgFlag::CompositeViews, [](FindSearchState& s) { return s.Kinds().compositeViews; }},
        {FindDlgFlag::Enumerations, [](FindSearchState& s) { return s.Kinds().enumerations; }},
    };
    // Sets one flag at a time and reads all eleven parts, so a flag wired to the wrong part, or to
    // two parts, shows up. Of the 121 reads, the 11 where both flags agree must be true.
    for (const FlagCase& only : cases) {
        // The braces set every flag to false; without them the values could be indeterminate.
        FindDlgFlags flags{};
        flags[static_cast<std::size_t>(only.flag)] = true;
        FindSearchState search;
        SetUpFindSearch(search, flags, L"pump");
        for (const FlagCase& each : cases) {
            EXPECT_EQ(each.read(search), each.flag == only.flag)
                << static_cast<int>(only.flag) << " set, " << static_cast<int>(each.flag) << " read";
        }
    }
}

// Whole word with regular expressions anchors the stored pattern; what the
// user typed is what the list is titled by, not this.
TEST(FindDlgRules, TheTypedTextBecomesThePattern)
{
    FindDlgFlags flags = kFindDlgStartFlags;
    flags[static_cast<std::size_t>(FindDlgFlag::WholeWord)] = true;
    flags[static_cast<std::size_t>(FindDlgFlag::RegularExpression)] = true;
    FindSearchState search;
    SetUpFindSearch(search, flags, L"p.mp");
    EXPECT_EQ(search.Criteria().GetPattern(), L"^p.mp$");
    // The dot stands for the "U" and case is ignored, so "PUMP" fits. "Pump1" does not, because
    // the closing anchor allows nothing after the "p".
    EXPECT_TRUE(search.Criteria().Match(L"PUMP"));
    EXPECT_FALSE(search.Criteria().Match(L"Pump1"));

    FindSearchState invalid;
    // The anchors added for whole word do not close the bracket, so the setup throws instead of
    // storing a pattern.
    EXPECT_THROW(SetUpFindSearch(invalid, flags, L"[a-z"), VXComException);
}

} // namespace
