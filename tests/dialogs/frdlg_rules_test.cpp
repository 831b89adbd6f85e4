#include "search/replace_fixture.h"

#include "classstore/csclass.h"
#include "classstore/csclassattribute.h"
#include "dialogs/findreplacedlg/findreplacedlgrules.h"
#include "globalinclude/vxcomexception.h"
#include "support/threaderror.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using FrDlgRules = vxtest::ReplaceFixtureTest;

std::vector<std::wstring> FrDlgRowTexts(const FindReplaceDlgRules& rules)
{
    std::vector<std::wstring> texts;
    for (const FoundListRow& row : rules.ListRows()) {
        texts.push_back(row.type + L"|" + row.name + L"|" + row.in + L"|" + row.value);
    }
    return texts;
}

// Find searches the root library and its includes but the compiled one, for
// the chosen property only; Pump, which Works.vxcl and Locked.vxci both
// define, is searched in each.
TEST_F(FrDlgRules, FindListsTheMatchingAttributesAndOptions)
{
    struct Case {
        ReplaceProperty property;
        const wchar_t* find;
        bool wholeWord;
        bool regularExpressions;
        std::vector<std::wstring> rows;
    };
    const std::wstring readOnly = L"Read Only - Cannot modify this attribute";
    const std::vector<Case> cases = {
        {ReplaceProperty::Description, L"pump", false, false,
         {L"Attribute|Flow|Pump|pump and pump", L"Attribute|Driver|Pump|Drive of the pump",
          L"Enumeration Option|Painted|Finish|Painted pump casing", L"Enumeration Option|Red|Colour|" + readOnly,
          L"Attribute|Flow|Pump|pump and pump", L"Attribute|Driver|Pump|Drive of the pump"}},
        {ReplaceProperty::Route, L"flow", false, false, {L"Composite View Attribute|Rate|PumpComposite|Flow"}},
        {ReplaceProperty::Name, L"s.*", true, true,
         {L"Attribute|Seal|Pump|Seal", L"Class View Attribute|Inlet.Size|PumpSheet|Size",
          L"Attribute|Speed|Motor|Speed", L"Attribute|Seat|Valve|" + readOnly, L"Attribute|Seal|Pump|Seal"}},
        {ReplaceProperty::DisplayName, L"INLET", false, false,
         {L"Class View Attribute|Inlet.Size|PumpSheet|Inlet size"}},
    };
    for (const Case& c : cases) {
        FindReplaceDlgState state;
        state.property = c.property;
        state.wholeWord = c.wholeWord;
        state.regularExpressions = c.regularExpressions;
        FindReplaceDlgRules rules(store, state);
        rules.Find(c.find, {});
        EXPECT_EQ(FrDlgRowTexts(rules), c.rows) << c.find;
    }
}

// Only the routes followed into class views are logged: the items searched
// from the libraries themselves write no empty route line each.
TEST_F(FrDlgRules, FindLogsOnlyTheRoutesItFollows)
{
    FindReplaceDlgState state;
    state.property = ReplaceProperty::Name;
    FindReplaceDlgRules rules(store, state);
    rules.Find(L"", {});
    EXPECT_TRUE(log.Contains(L"[2] Searching route: Inlet"));
    EXPECT_FALSE(log.Contains(L"[2] Searching route: "));
}

// An invalid expression is raised before anything changes: the rows and the
// history stay as they were.
TEST_F(FrDlgRules, AnInvalidExpressionKeepsTheRowsAndTheHistory)
{
    FindReplaceDlgState state;
    state.property = ReplaceProperty::Route;
    FindReplaceDlgRules rules(store, state);
    rules.Find(L"flow", {});
    state.regularExpressions = true;
    state.property = ReplaceProperty::Name;
    try {
        rules.Find(L"[a-z", {});
        ADD_FAILURE() << "no error raised";
    } catch (VXComException& raised) {
        EXPECT_EQ(raised.GetResult(), E_FAIL);
        EXPECT_EQ(vxtest::ThreadErrorDescription(), L"A closing bracket was expected");
    }
    EXPECT_EQ(FrDlgRowTexts(rules), std::vector<std::wstring>{L"Composite View Attribute|Rate|PumpComposite|Flow"});
    ASSERT_EQ(state.findHistory.size(), 1u);
    EXPECT_EQ(state.findHistory[0].view(), L"flow");
}

// Replace All shows the new values; Remove drops rows with theirs; only the
// rows left are written, and the list goes on showing current values after.
TEST_F(FrDlgRules, PendingValuesAreShownRemovedAndWritten)
{
    FindReplaceDlgState state;
    state.property = ReplaceProperty::Description;
    FindReplaceDlgRules rules(store, state);
    rules.Find(L"shaft", {});
    ASSERT_EQ(FrDlgRowTexts(rules), (std::vector<std::wstring>{L"Attribute|Seal|Pump|Shaft seal",
                                                               L"Attribute|Speed|Motor|Shaft speed",
                                                               L"Attribute|Seal|Pump|Shaft seal"}));
    // The flags as they stand at Replace count, not those of the Find.
    state.property = ReplaceProperty::Name;
    rules.ReplaceAll(L"shaft", L"Rotor");
    EXPECT_EQ(FrDlgRowTexts(rules), (std::vector<std::wstring>{L"Attribute|Seal|Pump|Rotor seal",
                                                               L"Attribute|Speed|Motor|Rotor speed",
                                                               L"Attribute|Seal|Pump|Rotor seal"}));
    EXPECT_TRUE(rules.HasPendingValue());
    const std::vector<std::size_t> sealRows = {0, 2};
    rules.Remove(sealRows);
    EXPECT_EQ(FrDlgRowTexts(rules), std::vector<std::wstring>{L"Attribute|Speed|Motor|Rotor speed"});
    log.Clear();
    rules.WritePendingValues(std::vector<std::size_t>{0});

    EXPECT_EQ(std::wstring(store.FindClass(L"Motor")->FindAttribute(L"Speed", true)->GetDescription()),
              L"Rotor speed");
    EXPECT_EQ(std::wstring(store.FindClass(L"Pump")->FindAttribute(L"Seal", true)->GetDescription()), L"Shaft seal");
    EXPECT_TRUE(log.Lines().empty());
    ASSERT_EQ(state.replaceHistory.size(), 1u);
    EXPECT_EQ(state.replaceHistory[0].view(), L"Rotor");
}

// A replace text the library file could not hold is refused before any row
// takes it, naming the character: OK could not save what the rows would show.
TEST_F(FrDlgRules, AReplaceTextALibraryFileCannotHoldIsRefused)
{
    FindReplaceDlgState state;
    state.property = ReplaceProperty::Description;
    FindReplaceDlgRules rules(store, state);
    rules.Find(L"shaft", {});
    const std::vector<std::wstring> found = FrDlgRowTexts(rules);

    EXPECT_FALSE(rules.ReplaceAll(L"shaft", std::wstring(L"Rotor\x1B")));
    EXPECT_NE(vxtest::ThreadErrorDescription().find(L"U+001B"), std::wstring::npos);
    EXPECT_EQ(FrDlgRowTexts(rules), found);
    EXPECT_FALSE(rules.HasPendingValue());
    EXPECT_TRUE(state.replaceHistory.empty());
    EXPECT_TRUE(rules.ReplaceAll(L"shaft", L"Rotor\tblade"));
    EXPECT_TRUE(rules.HasPendingValue());
}

} // namespace
