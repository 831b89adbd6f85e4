/*
 * Checks the rules for toolbars a user makes, as plain functions over names, numbers and button
 * lists, with no window involved. A toolbar is known by its index: the window's own come first and
 * the user's follow from kFrameToolbarCount on. That index decides whether a toolbar can be
 * renamed and deleted or can be reset instead. Most tests run a table of cases and print the
 * case's description on failure.
 */
#include "app/frame/owntoolbarrules.h"
#include "app/frame/toolbarcustomizerules.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

constexpr std::size_t kStandard = static_cast<std::size_t>(FrameToolbar::Standard);
constexpr std::size_t kAttributes = static_cast<std::size_t>(FrameToolbar::Attributes);
constexpr std::size_t kFirstOwn = kFrameToolbarCount;

// A slot holding a command; the flag is true for a separator.
ToolbarSlot B(Cmd id) { return {id, false}; }

// The number is the least n for which no toolbar is called "Custom n". With "Custom 1" and "Custom
// 3" taken the answer is 2, and whole names are compared, so "Custom 10" does not block 1.
TEST(OwnToolbarRules, ANewToolbarIsNamedWithTheFirstCustomNumberNoToolbarHas)
{
    struct Case {
        const char* what;
        std::vector<std::wstring> names;
        std::wstring name;
    };
    const Case cases[] = {
        {"the window's toolbars alone", {L"Standard", L"Attributes"}, L"Custom 1"},
        {"one made before", {L"Standard", L"Attributes", L"Custom 1"}, L"Custom 2"},
        {"case ignored", {L"Standard", L"Attributes", L"CUSTOM 1"}, L"Custom 2"},
        {"a gap is filled", {L"Standard", L"Attributes", L"Custom 1", L"Custom 3"}, L"Custom 2"},
        {"one renamed away", {L"Standard", L"Attributes", L"Mine", L"Custom 2"}, L"Custom 1"},
        {"a name that only starts alike", {L"Custom 10", L"Custom 1x"}, L"Custom 1"},
    };
    for (const Case& c : cases) EXPECT_EQ(NewToolbarName(c.names), c.name) << c.what;
}

TEST(OwnToolbarRules, ANewToolbarIsKeptUnderTheLeastFreeNumber)
{
    struct Case {
        std::vector<int> numbers;
        int number;
    };
    // The order of the numbers does not matter: 3 and 1 leave 2 as the least free one.
    const Case cases[] = {{{}, 1}, {{1, 2}, 3}, {{2}, 1}, {{3, 1}, 2}};
    for (const Case& c : cases) EXPECT_EQ(NewToolbarNumber(c.numbers), c.number);
}

TEST(OwnToolbarRules, ANameIsOneLineThatNoOtherToolbarHasCaseIgnored)
{
    const std::vector<std::wstring> names{L"Standard", L"Attributes", L"Custom 1", L"Mine"};
    struct Case {
        const char* what;
        std::wstring name;
        // The index in names of the toolbar being renamed, whose own entry is no obstacle; without
        // a value the name is for a toolbar not yet in the list. So "MINE" is fine for index 3,
        // while "mine" is refused for index 2.
        std::optional<std::size_t> self;
        std::optional<std::wstring> error;
    };
    const std::wstring noName = L"A toolbar needs a name.";
    const Case cases[] = {
        {"a free name", L"Tools", std::nullopt, std::nullopt},
        {"blanks around it go", L"  Tools\t", 3, std::nullopt},
        {"its own name", L"Mine", 3, std::nullopt},
        {"its own name in other case", L"MINE", 3, std::nullopt},
        {"empty", L"", 2, noName},
        {"blanks alone", L" \t ", std::nullopt, noName},
        {"another toolbar's", L"mine", 2, L"There is already a toolbar named \"mine\"."},
        {"the window's own", L"standard", 3, L"There is already a toolbar named \"standard\"."},
        {"taken once tidied", L" Custom 1 ", std::nullopt, L"There is already a toolbar named \"Custom 1\"."},
        {"two lines", L"Two\nlines", 2, L"A toolbar's name is a single line of text."},
        {"a tab inside", L"A\tB", 2, L"A toolbar's name is a single line of text."},
    };
    // Names are tidied before they are compared, and the message quotes the tidied form: " Custom
    // 1 " is reported as "Custom 1".
    for (const Case& c : cases) EXPECT_EQ(ToolbarNameError(c.name, names, c.self), c.error) << c.what;
    // Blanks go from the ends alone; the two inside the name stay.
    EXPECT_EQ(TidyToolbarName(L"  My  tools \t"), L"My  tools");
}

TEST(OwnToolbarRules, OnlyTheUsersToolbarsAreRenamedAndDeletedAndOnlyTheWindowsOwnReset)
{
    ToolbarButtons changed = DefaultToolbarButtons(kStandard);
    // One button short of the defaults, which is enough to make a reset worth offering.
    changed.pop_back();
    struct Case {
        const char* what;
        std::optional<std::size_t> chosen;
        ToolbarButtons buttons;
        ToolbarsPageStates states;
    };
    const Case cases[] = {
        {"none chosen", std::nullopt, {}, {false, false, false}},
        {"the window's own, as at first", kStandard, DefaultToolbarButtons(kStandard), {false, false, false}},
        {"the window's own, changed", kStandard, changed, {false, false, true}},
        {"the other of the window's", kAttributes, {B(Cmd::New)}, {false, false, true}},
        {"the user's, empty", kFirstOwn, {}, {true, true, false}},
        {"the user's with buttons", kFirstOwn + 1, {B(Cmd::New)}, {true, true, false}},
    };
    // The last state is the reset. For the window's own toolbars it depends on whether the buttons
    // differ from the defaults, and for the user's it stays off whatever they hold.
    for (const Case& c : cases) EXPECT_EQ(ToolbarsPageStatesOf(c.chosen, c.buttons), c.states) << c.what;
}

// A toolbar of the user's starts empty and has nothing to be reset to, on
// either page.
TEST(OwnToolbarRules, AUsersToolbarStartsEmptyAndIsNeverReset)
{
    EXPECT_TRUE(DefaultToolbarButtons(kFirstOwn).empty());
    EXPECT_FALSE(IsOwnToolbar(kAttributes));
    EXPECT_TRUE(IsOwnToolbar(kFirstOwn));
    // The two calls differ in the toolbar's index alone, so the index is what withholds the reset.
    EXPECT_FALSE(CustomizeDialogStatesOf(false, std::nullopt, kFirstOwn, {B(Cmd::New)}).reset);
    EXPECT_TRUE(CustomizeDialogStatesOf(false, std::nullopt, kAttributes, {B(Cmd::New)}).reset);
    EXPECT_EQ(DeleteToolbarQuestion(L"Mine"), L"Delete the toolbar \"Mine\" with its buttons?");
}

} // namespace
