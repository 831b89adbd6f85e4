#include "viewsunits/compositeview_fixture.h"

#include "forms/compositeform/compositeviewrows_commands.h"
#include "platform/utf8.h"
#include "shell/icommandtarget.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct InsertBeforeCase {
    const wchar_t* selected;  // null: no row
    bool enabled;
    const wchar_t* text;      // empty: the entry's own
};

class CompositeInsertRules : public vxtest::CompositeStoreTest {
protected:
    // Insert Before's state with the row of S selected.
    void ExpectInsertBefore(const InsertBeforeCase& c)
    {
        const CCSCompositeView& view = View(L"S");
        const CCSCompositeViewAttribute* selected = c.selected != nullptr ? &Attribute(L"S", c.selected) : nullptr;
        const std::string what = vx::WideToUtf8(c.selected != nullptr ? c.selected : L"no row");
        CommandState state;
        UpdateInsertBefore(&view, selected, state);
        EXPECT_EQ(state.enabled, c.enabled) << what;
        EXPECT_EQ(state.text, c.text) << what;
        const bool beforeRow = c.selected != nullptr && c.enabled && *c.text == L'\0';
        EXPECT_EQ(InsertsBeforeSelected(&view, selected), beforeRow) << what;
    }
};

// S's s1 and s2 lie in the compiled store, its r2 in the root: nothing may go
// between s1 and s2, yet the root may take a new attribute at the top, which
// the entry then offers. With the root read-only nothing may go anywhere.
TEST_F(CompositeInsertRules, InsertBeforeFallsBackToTheTopWhereTheRowRefuses)
{
    Load();
    const InsertBeforeCase cases[] = {
        {nullptr, true, L"Insert &Top"},
        {L"s1", true, L""},
        {L"s2", true, L"Insert &Top"},
    };
    for (const InsertBeforeCase& c : cases) ExpectInsertBefore(c);
}

TEST_F(CompositeInsertRules, InsertBeforeIsOffWhereNothingMayGo)
{
    MakeReadOnly("Root.vxcl");
    Load();
    const InsertBeforeCase cases[] = {
        {nullptr, false, L""},
        {L"s2", false, L""},
    };
    for (const InsertBeforeCase& c : cases) ExpectInsertBefore(c);
}

} // namespace
