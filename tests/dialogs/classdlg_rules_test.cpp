/*
 * Checks the decisions behind the class dialog without opening any window: whether a superclass
 * list has changed, which display-name attribute is selected and when OK is enabled. ClassDlgRules
 * is built from a store, an item, a library and a superclass, and is then asked for its answers.
 */
#include "itemforms/formfixture.h"

#include "dialogs/classdlg/classdlgrules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(ClassDlgRules, SuperclassListDiffersInOrderAndInCase)
{
    using Names = std::vector<std::wstring>;
    const struct {
        Names entered;
        Names current;
        bool differs;
    } cases[] = {
        {{L"Pump", L"Equipment"}, {L"Pump", L"Equipment"}, false},
        {{L"Pump", L"Equipment"}, {L"PUMP", L"Equipment"}, true},
        {{}, {}, false},
        {{L"Pump"}, {L"Pump", L"Equipment"}, true},
        {{L"Equipment", L"Pump"}, {L"Pump", L"Equipment"}, true},
        {{L"Pump", L"Pump"}, {L"Pump"}, true},
    };
    for (const auto& c : cases) EXPECT_EQ(SuperclassListDiffers(c.entered, c.current), c.differs);
}

// The stored display-name attribute selects the first candidate it begins,
// or is added last when none does.
TEST(ClassDlgRules, DisplayNameAttributeSelectsByPrefix)
{
    const struct {
        const wchar_t* stored;
        std::vector<std::wstring> entries;
        int selected;
    } cases[] = {
        {L"Tag", {L"Tag", L" "}, 0},
        {L"ta", {L"Tag", L" "}, 0},
        {L"Serial", {L"Tag", L" ", L"Serial"}, 2},
    };
    for (const auto& c : cases) {
        vxtest::FormFixture fixture;
        CCSClass& pump = *fixture.Class(L"Pump");
        ASSERT_EQ(pump.SetDisplayNameAttribute(c.stored), EditResult::Written);
        const ClassDlgRules rules(fixture.Store(), &pump, nullptr, {});
        EXPECT_EQ(rules.DisplayNameChoice().entries, c.entries);
        EXPECT_EQ(rules.DisplayNameChoice().selected, c.selected);
        // The attribute is set on Pump itself, so no entry is marked as inherited, which -1
        // expresses.
        EXPECT_EQ(rules.DisplayNameChoice().inherited, -1);
    }
}

TEST(ClassDlgRules, OkFollowsTheNameUnlessTheClassIsReadOnly)
{
    vxtest::FormFixture fixture;
    const ClassDlgRules fresh(fixture.Store(), nullptr, nullptr, L"Equipment");
    EXPECT_FALSE(fresh.OkEnabled(L""));
    EXPECT_TRUE(fresh.OkEnabled(L"X"));
    EXPECT_EQ(fresh.Opening().superclasses, std::vector<std::wstring>{L"Equipment"});
    const ClassDlgRules locked(fixture.Store(), fixture.Class(L"Seal"), nullptr, {});
    // The name is not empty, yet OK stays disabled: the lock outweighs the name.
    EXPECT_FALSE(locked.OkEnabled(L"Seal"));
    EXPECT_TRUE(locked.CustomPropertiesReadOnly());
}

} // namespace
