/*
 * Pins the rules for customizing a toolbar as plain list operations, with no window involved. A
 * toolbar is a list of slots, a slot being a command or a separator, and the add, remove and move
 * functions edit such a list in place. The cases compare whole lists, so a stray or lost separator
 * shows up as readily as a wrong button. Later tests cover the text forms of a toolbar and of a
 * dragged button, the commands the dialog offers and the states of its buttons.
 */
#include "app/frame/toolbarbuttondrag.h"
#include "app/frame/toolbarcustomizerules.h"

#include "shell/commandtable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace {

constexpr std::size_t kStandard = static_cast<std::size_t>(FrameToolbar::Standard);
constexpr std::size_t kAttributes = static_cast<std::size_t>(FrameToolbar::Attributes);

ToolbarSlot B(Cmd id) { return {id, false}; }
const ToolbarSlot kSep{Cmd{}, true};

TEST(ToolbarCustomizeRules, TheDefaultsAreTheToolbarsAsTheProgramFirstShowsThem)
{
    const ToolbarButtons standard = DefaultToolbarButtons(kStandard);
    ASSERT_EQ(standard.size(), 21u);
    EXPECT_EQ(standard.front(), B(Cmd::New));
    EXPECT_EQ(standard[3], kSep);
    EXPECT_EQ(standard.back(), B(Cmd::HelpFinder));
    EXPECT_EQ(DefaultToolbarButtons(kAttributes),
              (ToolbarButtons{B(Cmd::OpenClass), B(Cmd::StopSorting), kSep, B(Cmd::InsertBefore), kSep, B(Cmd::MoveUp),
                              B(Cmd::MoveDown), B(Cmd::ExpandAll), B(Cmd::CollapseAll)}));
    EXPECT_EQ(FrameToolbarName(kStandard), L"Standard");
    EXPECT_EQ(FrameToolbarName(kAttributes), L"Attributes");
}

TEST(ToolbarCustomizeRules, AddingPutsTheButtonAtItsPlaceAndMovesOneTheToolbarHolds)
{
    struct Case {
        const char* what;
        Cmd id;
        std::size_t position;
        ToolbarButtons after;
    };
    // Positions count slots, separators included, in the list as it is before the call: 0 is in
    // front of New, 3 in front of Cut and 4 the end.
    const ToolbarButtons before{B(Cmd::New), B(Cmd::Open), kSep, B(Cmd::Cut)};
    // Moving a held command leaves no second copy, and a target behind it shifts down by one: New
    // moved to 2 ends at index 1, still in front of the separator. Moving Cut to the front empties
    // the last group, so the separator that would end the list goes too.
    const Case cases[] = {
        {"at the front", Cmd::Save, 0, {B(Cmd::Save), B(Cmd::New), B(Cmd::Open), kSep, B(Cmd::Cut)}},
        {"after a separator", Cmd::Save, 3, {B(Cmd::New), B(Cmd::Open), kSep, B(Cmd::Save), B(Cmd::Cut)}},
        {"past the end appends", Cmd::Save, 99, {B(Cmd::New), B(Cmd::Open), kSep, B(Cmd::Cut), B(Cmd::Save)}},
        {"a held command moves forward", Cmd::Cut, 0, {B(Cmd::Cut), B(Cmd::New), B(Cmd::Open)}},
        {"a held command moves back", Cmd::New, 2, {B(Cmd::Open), B(Cmd::New), kSep, B(Cmd::Cut)}},
        {"a held command to the end", Cmd::New, 4, {B(Cmd::Open), kSep, B(Cmd::Cut), B(Cmd::New)}},
    };
    for (const Case& c : cases) {
        ToolbarButtons buttons = before;
        AddToolbarButton(buttons, c.id, c.position);
        EXPECT_EQ(buttons, c.after) << c.what;
    }
}

TEST(ToolbarCustomizeRules, RemovingTakesTheSeparatorsThatWouldStandAloneWithIt)
{
    struct Case {
        const char* what;
        std::size_t index;
        ToolbarButtons after;
    };
    const ToolbarButtons before{B(Cmd::New), kSep, B(Cmd::Cut), kSep, B(Cmd::Undo), B(Cmd::Redo)};
    // Removing New would leave a separator in front, and removing Cut would leave two side by
    // side; in both cases one separator goes too. Index 6 equals the size, so it names no slot and
    // the list stays as it was.
    const Case cases[] = {
        {"the first button", 0, {B(Cmd::Cut), kSep, B(Cmd::Undo), B(Cmd::Redo)}},
        {"a group's only button", 2, {B(Cmd::New), kSep, B(Cmd::Undo), B(Cmd::Redo)}},
        {"a separator", 1, {B(Cmd::New), B(Cmd::Cut), kSep, B(Cmd::Undo), B(Cmd::Redo)}},
        {"the last button", 5, {B(Cmd::New), kSep, B(Cmd::Cut), kSep, B(Cmd::Undo)}},
        {"past the end", 6, before},
    };
    for (const Case& c : cases) {
        ToolbarButtons buttons = before;
        RemoveToolbarButton(buttons, c.index);
        EXPECT_EQ(buttons, c.after) << c.what;
    }
    ToolbarButtons last{B(Cmd::New)};
    RemoveToolbarButton(last, 0);
    EXPECT_TRUE(last.empty());
}

TEST(ToolbarCustomizeRules, AButtonMovesWithinItsToolbarOrToAnotherWhereItReplacesItsTwin)
{
    ToolbarButtons one{B(Cmd::New), B(Cmd::Open), B(Cmd::Save)};
    // Source and target are the same object here, so the call has to cope with both references
    // naming one list. Target 3 is counted before New leaves, which puts New at index 2.
    MoveToolbarButton(one, 0, one, 3);
    EXPECT_EQ(one, (ToolbarButtons{B(Cmd::Open), B(Cmd::Save), B(Cmd::New)})) << "to the end of its own toolbar";
    MoveToolbarButton(one, 2, one, 1);
    EXPECT_EQ(one, (ToolbarButtons{B(Cmd::Open), B(Cmd::New), B(Cmd::Save)}));
    MoveToolbarButton(one, 1, one, 1);
    EXPECT_EQ(one, (ToolbarButtons{B(Cmd::Open), B(Cmd::New), B(Cmd::Save)})) << "before itself: no move";

    ToolbarButtons from{B(Cmd::Cut), kSep, B(Cmd::Copy)};
    ToolbarButtons to{B(Cmd::New), B(Cmd::Copy), B(Cmd::Save)};
    // The target already holds Copy at index 1. That twin goes and drop position 3 becomes 2,
    // behind Save; in the source, the separator in front of Copy would end the list and goes as
    // well.
    MoveToolbarButton(from, 2, to, 3);
    EXPECT_EQ(from, ToolbarButtons{B(Cmd::Cut)}) << "its separator went with it";
    EXPECT_EQ(to, (ToolbarButtons{B(Cmd::New), B(Cmd::Save), B(Cmd::Copy)})) << "one Copy, where it was dropped";

    ToolbarButtons unchanged = from;
    MoveToolbarButton(from, 5, to, 0);
    EXPECT_EQ(from, unchanged) << "a slot past the end moves nothing";
}

TEST(ToolbarCustomizeRules, TheSettingsKeepAChangedToolbarAsTextAndNothingForItsDefault)
{
    ToolbarButtons buttons = DefaultToolbarButtons(kAttributes);
    // No value means the toolbar equals its default, unlike an empty text, which stands for a
    // toolbar without buttons.
    EXPECT_EQ(StoredToolbarText(kAttributes, buttons), std::nullopt);
    // Index 3 is InsertBefore, alone between two separators, so the stored text has one bar where
    // the default has two separators.
    RemoveToolbarButton(buttons, 3);
    const std::optional<std::wstring> text = StoredToolbarText(kAttributes, buttons);
    EXPECT_EQ(text, L"33174 33173 | 33170 33171 33175 33176");
    EXPECT_EQ(ParseToolbarButtons(*text), buttons);
    EXPECT_EQ(StoredToolbarText(kStandard, buttons), text) << "any other toolbar's default";
    EXPECT_EQ(StoredToolbarText(kAttributes, DefaultToolbarButtons(kAttributes)), std::nullopt) << "reset";

    EXPECT_EQ(ParseToolbarButtons(L""), ToolbarButtons{}) << "every button removed";
    // Read left to right: the leading bar is dropped, 57600 is New, 99999 is no command, the two
    // bars become one, the second 57600 is a repeat, 57601 is Open and the closing bar is dropped.
    EXPECT_EQ(ParseToolbarButtons(L" | 57600  99999 | | 57600 57601 | "),
              (ToolbarButtons{B(Cmd::New), kSep, B(Cmd::Open)}))
        << "numbers of no command, repeats and stray separators are left out";
    // Unknown numbers are skipped, but text that breaks the format rejects the whole string: a
    // letter, a comma, a sign, or two bars with no space between them.
    for (const wchar_t* damaged : {L"57600 x", L"57600,57601", L"-57600", L"57600 ||"}) {
        EXPECT_EQ(ParseToolbarButtons(damaged), std::nullopt) << damaged;
    }
}

TEST(ToolbarCustomizeRules, TheCommandsComeByMenuThenAllOfThemByText)
{
    const std::vector<CommandCategory> categories = CommandCategoriesByMenu();
    std::vector<std::wstring> titles;
    std::map<std::wstring, std::vector<Cmd>> byTitle;
    for (const CommandCategory& category : categories) {
        titles.push_back(category.title);
        byTitle[category.title] = category.commands;
    }
    EXPECT_EQ(titles, (std::vector<std::wstring>{L"File", L"Edit", L"View", L"Insert", L"Tools", L"Window", L"Help",
                                                 L"Attribute", L"Options", L"All Commands"}));
    const auto holds = [&](const std::wstring& title, Cmd id) {
        const std::vector<Cmd>& commands = byTitle[title];
        return std::find(commands.begin(), commands.end(), id) != commands.end();
    };
    EXPECT_TRUE(holds(L"File", Cmd::Import121Library)) << "the Import submenu's";
    EXPECT_TRUE(holds(L"View", Cmd::Customize)) << "the Toolbars submenu's";
    EXPECT_TRUE(holds(L"Edit", Cmd::CopyAttribute)) << "a form's entry of a main menu";
    EXPECT_TRUE(holds(L"Attribute", Cmd::MoveUp)) << "the Attributes toolbar's commands can come back";

    // The last category is the full list. The loop runs over it as well, so the count of 1 rules
    // out duplicates inside it and also shows that the menu categories hold nothing it lacks.
    const std::vector<Cmd>& all = categories.back().commands;
    for (const CommandCategory& category : categories) {
        for (const Cmd id : category.commands) {
            EXPECT_FALSE(CommandListText(id).empty()) << static_cast<int>(id);
            EXPECT_EQ(std::count(all.begin(), all.end(), id), 1) << static_cast<int>(id);
        }
    }
    EXPECT_TRUE(std::is_sorted(all.begin(), all.end(),
                               [](Cmd a, Cmd b) { return CommandListText(a) < CommandListText(b); }));
    EXPECT_EQ(CommandListText(Cmd::MakeClassStore), L"Make Class Store");
    EXPECT_EQ(CommandListText(Cmd::Customize), L"Customize...");
}

TEST(ToolbarCustomizeRules, TheDialogsButtonsFollowWhatIsChosen)
{
    ToolbarButtons changed = DefaultToolbarButtons(kStandard);
    RemoveToolbarButton(changed, 0);
    struct Case {
        bool command;
        std::optional<std::size_t> slot;
        const ToolbarButtons& buttons;
        CustomizeDialogStates states;
        std::size_t addPosition;
    };
    const ToolbarButtons defaults = DefaultToolbarButtons(kStandard);
    // The first state follows the chosen command, the second a slot that exists, the third a list
    // that differs from the default. Adding goes right behind the chosen slot, 0 giving 1 and 2
    // giving 3; with no slot, or one equal to the size, it goes to the end.
    const Case cases[] = {
        {false, std::nullopt, defaults, {false, false, false}, defaults.size()},
        {true, std::nullopt, defaults, {true, false, false}, defaults.size()},
        {true, 0, defaults, {true, true, false}, 1},
        {false, defaults.size(), defaults, {false, false, false}, defaults.size()},
        {false, 2, changed, {false, true, true}, 3},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CustomizeDialogStatesOf(c.command, c.slot, kStandard, c.buttons), c.states);
        EXPECT_EQ(AddPosition(c.slot, c.buttons), c.addPosition);
    }
}

TEST(ToolbarCustomizeRules, ADraggedButtonSaysWhatItIsAndWhereItComesFrom)
{
    const DraggedButton fromToolbar{Cmd::MakeClassStore, 0, 18};
    const DraggedButton fromList{Cmd::Close, std::nullopt, 0};
    EXPECT_EQ(DraggedButtonData(fromToolbar), "32773 0 18");
    EXPECT_EQ(ParseDraggedButton(DraggedButtonData(fromToolbar)), fromToolbar);
    EXPECT_EQ(ParseDraggedButton(DraggedButtonData(fromList)), fromList);
    // Rejected are missing fields, a number of no command, a letter, a negative number, and a dash
    // beside a number: the last two fields are given together or not at all.
    for (const char* other : {"", "32773", "32773 0", "99999 - -", "32773 x 1", "32773 0 -1", "32773 - 1"}) {
        EXPECT_EQ(ParseDraggedButton(other), std::nullopt) << other;
    }
}

} // namespace
